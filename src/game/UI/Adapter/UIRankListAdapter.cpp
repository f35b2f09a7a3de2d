/*
 * Lists the standings of a championship and keeps the player's rank and the title picture up to
 * date on screen. OnStart takes the career from the scene's parameter and works out rank and title
 * once; OnUpdate writes them to the widgets every frame. The rows come separately, from the
 * adapter's items.
 */
#include "game/UI/Adapter/UIRankListAdapter.h"

#include "game/Career/CareerRow.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/UI/Widgets/MyFontManager.h"
#include "game/UI/Widgets/UIRes.h"
#include "game/Utils/R.h"
#include "game/Utils/Res.h"
#include "host/scene/Template.h"

namespace Zembra::Korvan {
namespace {
const Registered<UIRankListAdapter> registered;
}

void UIRankListAdapter::Describe(Fields& fields) {
    UIGridAdapter::Describe(fields);
    fields("rank1", rank1)("rank2", rank2);
}

void UIRankListAdapter::OnStart() {
    const auto career = KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer)->career;
    // Without a career, rank stays 0 and titleSprite empty; OnUpdate then shows 0 and leaves the
    // title's picture alone.
    if (!career) return;
    rank = CareerManager(career).PlayerRank();
    titleSprite = UIRes::GetSpriteName(TitleSpriteOf(*career));
}

void UIRankListAdapter::OnUpdate() {
    rank1->text = std::to_string(rank);
    // The caption is joined to the text just written to rank1, so the two lines cannot be swapped.
    rank2->text = Utils::Res::Str::YOUR_RANK + rank1->text;
    // The title is no field of this adapter but is looked up by name each frame, so it may be
    // absent or appear later.
    const Ref<SceneObject> title = SceneObject::Find("careerleve");
    if (title && !titleSprite.empty()) title->GetComponent<Sprite>()->SetSpriteName(titleSprite);
}

Ref<SceneObject> UIRankListAdapter::newView() {
    return Instantiate("UI/ranks_item");
}

void UIRankListAdapter::ResetView(int index, Ref<SceneObject> view) {
    const auto& [boxer, record] = *GetItem(index);
    // The place shown is the row's position plus one, not a value from the record, so the items
    // must arrive already sorted: index 0 reads "1".
    const std::pair<const char*, std::string> columns[] = {
        {"txt501", std::to_string(index + 1)},      {"txt502", boxer->Name()},
        {"txt503", std::to_string(record.ko)},      {"txt504", std::to_string(record.win)},
        {"txt505", std::to_string(record.draw)},    {"txt506", std::to_string(record.lose)},
        {"txt507", std::to_string(record.point())},
    };
    for (const auto& [name, text] : columns) {
        Label& label = *GetChild<Label>(view, name);
        label.text = text;
        label.font = MyFontManager::Instance()->condensedAtlasFont;
    }
    GetChild<Sprite>(view, "shadow01")->SetEnabled(index % 2 == 0);
    // The marker is switched off as well as on, since a view may be drawn again for another boxer.
    GetChild<Sprite>(view, "own")->SetEnabled(record.id == Competitor::playerId);
    GetChild<Sprite>(view, "nation")->SetSpriteName(boxer->Nation());
}

} // namespace Zembra::Korvan
