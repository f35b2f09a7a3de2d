/*
 * Shows the open category's items in a fixed set of rows, with their bonuses and a button for
 * buying or equipping. Reset rereads the saved player and redraws the rows; ShowButton compares
 * each item with that player. A click on the button goes to OnClick, which buys an unowned item
 * and then hands an owned one to Equip. Equip saves the change, dresses the model from what was
 * saved and resets the list, so the buttons follow the database and not the model.
 */
#include "game/UI/Adapter/UIProfileItemListAdapter.h"

#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "framework/Res/ResManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Commands/ProfileCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "game/UI/Adapter/BeltAdapter.h"
#include "game/UI/Adapter/OwnershipButton.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UIRes.h"
#include "game/Utils/Res.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIProfileItemListAdapter> registered;

constexpr float clothesSoundDelay = 1;
constexpr Vec2 oneBonusSize{0.5f, 0.25f};
constexpr Vec2 moreBonusesSize{0.5f, 0.3f};
/// Across the row: an icon stands in the middle, or makes room for the bonuses.
constexpr float iconAlone = 0.5f;
constexpr float iconBesideBonuses = 0.26f;

std::vector<std::string> BonusLines(const Props& item) {
    const std::pair<const char*, float> bonuses[] = {{"Attack+", item.Power},
                                                     {"Defence+", item.Resistance},
                                                     {"Speed+", item.Speed},
                                                     {"Stamina+", item.Stamina},
                                                     {"Health+", item.Health}};
    std::vector<std::string> lines;
    for (const auto& [caption, value] : bonuses) {
        // A bonus of zero gets no line, so an item without bonuses yields an empty list, on which
        // the row's layout depends.
        if (value != 0) lines.push_back(caption + Invariant::ToString(value));
    }
    return lines;
}

} // namespace

void UIProfileItemListAdapter::Describe(Fields& fields) {
    UIGridAdapter::Describe(fields);
    fields("boxer", boxer);
}

void UIProfileItemListAdapter::Reset() {
    // This has to come before the loop, since ShowButton reads it for each row.
    stored = KorvanSqlite::GetInstance().GetPlayerInfo();
    // The loop covers all 16 rows rather than just the items, so that rows left over from a longer
    // category are hidden. With 5 items, rows 0 to 4 are drawn and rows 5 to 15 switched off;
    // items from the 17th on would get no row.
    for (int index = 0; index < rowCount; ++index) {
        Guard("list row", [&] {
            const Ref<SceneObject> view = GetOrNewView(index);
            view->SetActive(index < GetItemCount());
            if (index < GetItemCount()) ResetView(index, view);
        });
    }
    StartRoutine(ResetContainer());
}

std::shared_ptr<Props> UIProfileItemListAdapter::ItemOfRow(const SceneObject& row) const {
    // Rows are compared by address, not by name. The position found serves as the item's index, so
    // views and items must stay in the same order.
    const auto view = std::ranges::find(views, &row, &Ref<SceneObject>::Get);
    return view == views.end() ? nullptr : GetItem(static_cast<int>(view - views.begin()));
}

Ref<SceneObject> UIProfileItemListAdapter::newView() {
    return ResManager::Instantiate("UI/boxer_profile_item", GetTransform());
}

void UIProfileItemListAdapter::ResetView(int index, Ref<SceneObject> view) {
    const std::shared_ptr<Props> item = GetItem(index);
    SetChildCamera(view, uiCamera);
    GetChild<Label>(view, "txt201")->text = item->Name == "Painters Brush" ? "Painter's Brush" : item->Name;

    const Ref<Sprite> icon = GetChild<Sprite>(view, "icon");
    icon->SetAtlas(UIRes::GetAtlas(item->Icon));
    icon->SetSpriteName(item->PropID == "Shoes_01" ? "sh" : UIRes::GetSpriteName(item->Icon));

    ShowBonuses(*item, view);
    ShowButton(*item, view);
    GetChild<UIClick>(view, "btn10")->Bind(item, {this, &UIProfileItemListAdapter::OnClick});
}

void UIProfileItemListAdapter::ShowBonuses(const Props& item, const Ref<SceneObject>& view) {
    const std::vector<std::string> lines = BonusLines(item);
    GetChild<Label>(view, "txt202")->text = Invariant::Join(lines, "\n");
    // An item with Power and Speed gets two lines, the taller text size and its icon at 0.26. With
    // one bonus the text is smaller but the icon still moves aside; with none it stands at 0.5.
    GetChild<Stretch>(view, "txt202")->relativeSize = lines.size() > 1 ? moreBonusesSize : oneBonusSize;
    GetChild<Anchor>(view, "icon")->relativeOffset.x = lines.empty() ? iconAlone : iconBesideBonuses;
}

void UIProfileItemListAdapter::ShowButton(const Props& item, const Ref<SceneObject>& view) {
    const bool equipped = stored->Equiped(item);
    // Being equipped goes before ownership: an equipped item shows neither caption nor price, even
    // if Own is false. Otherwise an owned item shows the equip caption, and one not owned its
    // price and currency.
    const bool forSale = !equipped && !item.Own;
    UIRes::Show(*GetChild<Sprite>(view, "btn10"), OwnershipButton::Face(equipped, item.Own));
    GetChild<Label>(view, "btn10/txt204")->text = equipped || forSale ? "" : Res::Str::EQUIP;
    GetChild<Label>(view, "txt203")->text = forSale ? std::to_string(item.NumCurrency) : "";
    for (const char* name : {"coin101", "money101"}) {
        const Ref<Sprite> currency = GetChild<Sprite>(view, name);
        currency->SetSpriteName(item.Currency == KorvanSqlite::CURRENCY_BUCKS ? "money_01" : "coin_01");
        currency->SetEnabled(forSale);
    }
}

void UIProfileItemListAdapter::OnClick(const std::any& clicked) {
    const auto item = std::any_cast<Item>(clicked);
    Dev::Log::D("OnClick", ClassHelper::ToString(*item));
    if (!item->Own) {
        KorvanSqlite::GetInstance().Buy(*item, this, [] { KorvanAchievement::GetInstance().customizationBuy += 1; });
    }
    // Own is read again after Buy, so one click both buys and equips if the purchase has marked
    // the item by then. If it has not, nothing is equipped, and OnBuySuccess redraws the rows when
    // it is called.
    if (item->Own) Equip(item);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_change_clothes, clothesSoundDelay);
}

void UIProfileItemListAdapter::Equip(const std::shared_ptr<Props>& item) {
    // The model's own row is not saved: it is older than the stored one, and holds what is only being tried on.
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    db.ChangePlayer([&](const std::shared_ptr<Player>& player) { BoxerInfo(player).SetProp(item); });
    // The player is read again after the change, so the model receives the saved outfit with the
    // new item in it, and anything merely tried on is dropped.
    Commander::GetInstance().Execute<InitBoxerInfo>(boxer->Name(), db.GetPlayerInfo());
    if (BeltAdapter::IsBelt(*item)) EventManager::GetInstance().Post<BeltEvent>({});
    // The redraw comes after saving, because it reloads the stored player from which the buttons
    // take their faces.
    Reset();
}

void UIProfileItemListAdapter::OnBuySuccess() {
    // The full reset replaces the price on the bought item's button.
    Reset();
    Dev::Log::D("OnBuySuccess");
}

void UIProfileItemListAdapter::OnBuyFail() {
    Dev::Log::D("OnBuyFail");
}

} // namespace Zembra::Korvan
