/*
 * Fills the championship carousel with a title and a badge for each career, darkened and marked
 * with a lock while the career is unavailable.
 */
#include "game/UI/Adapter/CareerAdapter.h"

#include "game/Career/CareerRow.h"
#include "game/Data/KorvanSqlite.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/scene/Template.h"

namespace Zembra::Korvan {
namespace {
const Registered<CareerAdapter> registered;
}

void CareerAdapter::Describe(Fields& fields) {
    AbsUIGalleryAdapter::Describe(fields);
    fields("lockedColor", lockedColor);
}

void CareerAdapter::Init() {
    SetItems(KorvanSqlite::GetInstance().GetCareers());
    Reset();
    // This comes after Reset, so that rows built there are switched off together with the
    // carousel.
    uiGallery->Owner().SetActiveRecursively(false);
}

Ref<SceneObject> CareerAdapter::newView() {
    return Instantiate("UI/career_item");
}

void CareerAdapter::ResetView(int index, Ref<SceneObject> view) {
    AbsUIGalleryAdapter::ResetView(index, view);
    const Career& career = *GetItem(index);
    const bool isLocked = IsInState(career, CareerManager::CareerState::Unavailable);

    const auto show = [&](std::string_view child, const std::string& spritePath) {
        Sprite& sprite = *GetChild<Sprite>(view, child);
        UIRes::Show(sprite, spritePath);
        // A colour is set in both cases, so a view drawn again after its career has opened loses
        // the dark tint.
        sprite.color = isLocked ? lockedColor : Colors::white;
    };
    show("careerTitle", TitleSpriteOf(career));
    show("careerIcon", BadgeSpriteOf(career));
    GetChild<Sprite>(view, "careerIcon/locked")->SetEnabled(isLocked);
}

} // namespace Zembra::Korvan
