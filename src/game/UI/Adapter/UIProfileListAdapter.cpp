/*
 * Shows the categories as gallery pages and opens the one the player turns to. A page change runs
 * the ProfileChoose command with the new index, then redraws the icons.
 */
#include "game/UI/Adapter/UIProfileListAdapter.h"

#include "framework/Res/ResManager.h"
#include "game/Commands/ProfileCommands.h"
#include "game/UI/Widgets/UIRes.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIProfileListAdapter> registered;

constexpr float dimmedAlpha = 0.5f;

} // namespace

void UIProfileListAdapter::Init() {
    uiGallery->onPageChange.Add({this, &UIProfileListAdapter::OnPageChange});
}

Ref<SceneObject> UIProfileListAdapter::newView() {
    return ResManager::Instantiate("UI/boxer_profile_type_item", GetTransform());
}

void UIProfileListAdapter::ResetView(int index, Ref<SceneObject> view) {
    AbsUIGalleryAdapter::ResetView(index, view);
    const Ref<Sprite> icon = view->GetComponent<Sprite>();
    UIRes::Show(*icon, GetItem(index)->Icon);
    // Only the current page is opaque. The alpha is set nowhere else here, so a page change needs
    // a redraw to move the highlight.
    icon->color.a = index == CurrentIndex() ? 1 : dimmedAlpha;
}

void UIProfileListAdapter::OnPageChange(int index) {
    Commander::GetInstance().Execute<ProfileChoose>(index);
    Reset();
}

} // namespace Zembra::Korvan
