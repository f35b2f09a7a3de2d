/*
 * Draws the shop's lists of special items and of rings, and passes clicks on things not yet owned
 * to the store. ShowPrice gives both lists the same button, which hands its row to the list's
 * OnClick. For special items the work after a purchase is split between OnClick and OnBuy, which
 * share `buyProp`; the ring list redraws in OnClick, and its OnBuy only logs.
 */
#include "game/UI/Adapter/ShopAdapters.h"

#include "framework/Devs/Dev.h"
#include "framework/Times/BgTimer.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Commands/ProfileCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "game/Global/KorvanTimer.h"
#include "game/Stores/KorvanStore.h"
#include "game/UI/Adapter/UIProfileListAdapter.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIShopSpecialListAdapter, UIShopRingListAdapter> registered;

constexpr const char* buyLook = "UI/Public_02.button_10_9@48,18,131,35";
constexpr const char* boughtLook = "UI/Public_03.purchased_01";
constexpr const char* ownsCustomization = "ShopSpecial_01";
constexpr const char* endsLimitedOffer = "ShopSpecial_05";

constexpr Color titleColor{1, 0.9294f, 0, 1};
// Sizes relative to the parent, set on each special row when it is drawn: the title, for instance,
// gets 0.8 of the width and 0.1 of the height.
constexpr std::pair<const char*, Vec2> specialStretches[] = {
    {"title01", {0.8f, 0.1f}}, {"description01", {0.8f, 0.2f}}, {"special01", {0.5f, 0.3f}}};

/// Draws a row's button and mark, and has the button call `buy`.
template <class Row>
void ShowPrice(const SceneObject& view, const std::shared_ptr<Row>& row, bool owned, Callback<const std::any&> buy) {
    const Ref<SceneObject> button = view.FindChild("btn101");
    // Switches the widget itself on or off and leaves its object active. An unowned row priced in
    // bucks shows nub01 and money101; an owned one shows only the check mark.
    const auto show = [&](const char* path, bool shown) {
        view.FindChild(path)->GetComponent<Widget>()->SetEnabled(shown);
    };
    button->FindChild("nub01")->GetComponent<Label>()->text = std::to_string(row->NumCurrency);
    show("btn101/nub01", !owned);
    show("btn101/coin101", !owned && row->Currency == KorvanSqlite::CURRENCY_COINS);
    show("btn101/money101", !owned && row->Currency == KorvanSqlite::CURRENCY_BUCKS);
    show("check", owned);
    UIRes::Show(*button->GetComponent<Sprite>(), owned ? boughtLook : buyLook);
    button->GetComponent<UIClick>()->Bind(row, std::move(buy));
}

} // namespace

Ref<SceneObject> UIShopSpecialListAdapter::newView() {
    return Instantiate("UI/shop_item");
}

void UIShopSpecialListAdapter::ResetView(int index, Ref<SceneObject> view) {
    const Item item = GetItem(index);
    GetChild<Label>(view, "title01")->text = item->Name;
    GetChild<Label>(view, "title01")->color = titleColor;
    GetChild<Label>(view, "description01")->text = item->Description;
    UIRes::Show(*GetChild<Sprite>(view, "special01"), item->Icon);
    for (const auto& [child, size] : specialStretches) GetChild<Stretch>(view, child)->relativeSize = size;
    ShowPrice(*view, item, item->Own, {this, &UIShopSpecialListAdapter::OnClick});
}

void UIShopSpecialListAdapter::OnClick(const std::any& record) {
    const Item item = std::any_cast<Item>(record);
    Dev::Log::D("OnClick");
    // An owned row keeps its button bound, so a click on it has to be turned away here.
    if (item->Own) return;
    // Stored before Buy, because OnBuy uses it to tell which item was sold.
    buyProp = item;
    KorvanStore::GetInstance().Buy(*buyProp, this);
    Dev::Log::D("<color=#cccfff> prop.Own : ", buyProp->Name, "</color>");
    // The record is asked, not the status: the step below runs only if the item is already marked
    // as owned when Buy returns.
    if (!buyProp->Own) return;
    // The category list is looked up only in this scene. Choosing its current category again lets
    // the open profile page take up the new ownership.
    if (buyProp->PropID == ownsCustomization && SceneLoader::CurrentName() == R::Scene::KorvanBoxer) {
        const auto categories = SceneObjectPool::GetInstance().FindComponent<UIProfileListAdapter>(UIUtils::UI);
        Commander::GetInstance().Execute<ProfileChoose>(categories->CurrentIndex());
    }
}

void UIShopSpecialListAdapter::OnBuy(BuyStatus status) {
    Dev::Log::D(EnumName(status));
    if (status != BuyStatus::Success) return;
    // Draws from the records already in the list, without a new query, so the bought row changes
    // its look only through its own `Own` flag.
    Reset();
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_purchased);
    // The main menu takes the offer's button away once the timer is gone.
    if (buyProp->PropID == endsLimitedOffer) BgTimer::GetInstance().Remove(KorvanTimer::Session::limitedTimeOffer);
}

Ref<SceneObject> UIShopRingListAdapter::newView() {
    return Instantiate("UI/shopring_item");
}

void UIShopRingListAdapter::ResetView(int index, Ref<SceneObject> view) {
    const Item ring = GetItem(index);
    GetChild<Label>(view, "title01")->text = ring->Name;
    // The shop picture's name is built from the ring's own icon: a sprite name X gives
    // "UI/Public_10.Xshop".
    UIRes::Show(*GetChild<Sprite>(view, "special01"), "UI/Public_10." + UIRes::GetSpriteName(ring->Icon) + "shop");
    // Rings have no separate ownership test here: one that is not locked counts as owned.
    ShowPrice(*view, ring, !ring->Locked, {this, &UIShopRingListAdapter::OnClick});
}

void UIShopRingListAdapter::OnClick(const std::any& record) {
    const Item ring = std::any_cast<Item>(record);
    Dev::Log::D("OnClick");
    if (!ring->Locked) return;
    KorvanStore::GetInstance().Buy(*ring, this);
    // Runs after each attempt, bought or not, and draws the rows from the records' present
    // `Locked` flags.
    Reset();
}

void UIShopRingListAdapter::OnBuy(BuyStatus status) {
    Dev::Log::D(EnumName(status));
}

} // namespace Zembra::Korvan
