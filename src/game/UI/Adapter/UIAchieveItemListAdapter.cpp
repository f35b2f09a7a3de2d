/*
 * Draws one row per achievement and pays a reward when its button is clicked. The achievements are
 * read once at start; ResetView then derives a row's look from IsDone and IsRewarded and binds the
 * record to the button. OnClick gets that record back, pays it and redraws the list. The number
 * waiting is counted afresh each frame from the same items.
 */
#include "game/UI/Adapter/UIAchieveItemListAdapter.h"

#include "game/Data/KorvanSqlite.h"
#include "game/Data/Purchase.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIAchieveItemListAdapter> registered;

constexpr const char* claimLook = "button_09_9@37,17,134,30";
constexpr const char* inertLook = "frame_09_9@21,13,41,17";

bool IsClaimable(const AbsAchievementEvent& achievement) {
    return achievement.IsDone() && !achievement.IsRewarded();
}

/// Two pictures go by the row's place, whatever an older database says.
std::string PictureOf(const AchievementsRow& row) {
    if (row.orderCol == 8) return "UI/Public14.achievements_24";
    if (row.orderCol == 9) return "UI/Public14.achievements_25";
    return row.Icon;
}

} // namespace

void UIAchieveItemListAdapter::Describe(Fields& fields) {
    UIGridAdapter::Describe(fields);
    fields("achieveCountLabel", achieveCountLabel)("Itemobj", Itemobj);
}

void UIAchieveItemListAdapter::OnStart() {
    // The items must be set first, since the count runs over them.
    SetItems(KorvanSqlite::GetInstance().GetAchievements());
    SetAchieveCount();
}

void UIAchieveItemListAdapter::OnUpdate() {
    // Counting here lets the number follow an achievement that is finished or paid between
    // redraws, although the rows themselves change only when they are reset.
    SetAchieveCount();
    if (achieveCountLabel) achieveCountLabel->text = std::to_string(achieveCount);
}

void UIAchieveItemListAdapter::SetAchieveCount() {
    achieveCount = static_cast<int>(std::ranges::count_if(items, [](const Item& each) { return IsClaimable(*each); }));
}

Ref<SceneObject> UIAchieveItemListAdapter::newView() {
    const Ref<SceneObject> view = Itemobj->Clone(GetTransform());
    view->SetActive(true);
    return view;
}

void UIAchieveItemListAdapter::ResetView(int index, Ref<SceneObject> view) {
    const Item achievement = GetItem(index);
    const AchievementsRow& row = *achievement->achievements;
    const bool done = achievement->IsDone();
    // Three looks follow from the two flags. Unfinished gives the inert button, "Reward" and a
    // picture ending in "_not"; finished but unpaid gives "CLAIM" and a live hit area; paid hides
    // the button, coin and amount and shows the completed mark. An unfinished row with orderCol 8
    // thus shows "UI/Public14.achievements_24_not".
    const bool paid = done && achievement->IsRewarded();

    SetChildCamera(view, uiCamera);
    GetChild<Label>(view, "txt02")->text = row.Name;
    GetChild<Label>(view, "txt03")->text = row.Description;
    GetChild<Label>(view, "txt04")->text = std::to_string(row.nReward);
    GetChild<Label>(view, "txt01")->text = done ? "CLAIM" : "Reward";
    GetChild<Sprite>(view, "coin01")->SetSpriteName("money_01");
    GetChild<Sprite>(view, "btn_claim")->SetSpriteName(done ? claimLook : inertLook);
    UIRes::Show(*GetChild<Sprite>(view, "frame01/achievements01"), PictureOf(row) + (done ? "" : "_not"));

    GetChild<Widget>(view, "pixel01")->SetEnabled(index % 2 == 0);
    GetChild<Widget>(view, "completed")->SetEnabled(paid);
    for (const char* part : {"txt01", "btn_claim", "coin01", "txt04"}) GetChild<Widget>(view, part)->SetEnabled(!paid);
    GetChild<HitArea>(view, "btn_claim")->SetEnabled(done && !paid);
    GetChild<UIClick>(view, "btn_claim")->Bind(achievement, {this, &UIAchieveItemListAdapter::OnClick});
}

void UIAchieveItemListAdapter::OnClick(const std::any& record) {
    AbsAchievementEvent& achievement = *std::any_cast<Item>(record);
    // The flags are tested again at the click, because the row shows them as they were when it was
    // last drawn. A second click on a paid achievement ends here.
    if (!IsClaimable(achievement)) return;
    Purchase::Claim(KorvanSqlite::GetInstance(), [&] { achievement.Reward(); });
    Reset();
}

} // namespace Zembra::Korvan
