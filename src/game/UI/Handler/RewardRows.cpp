// The main menu's three rewards: the achievements, the daily bonus and the limited offer.

#include "framework/Stores/StoreEvent.h"
#include "game/Commands/LimitedCommands.h"
#include "game/Commands/RewardCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/Platform/Platform.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

using Popups = KorvanUIEpic::CharacterName;

constexpr int offerBucks = 20;
constexpr const char* offerItems[] = {"Gloves_07", "Trunks_07", "Shoes_04"};

void CollectDailyBonus() {
    KorvanUIHandler::Retire(Popups::DailyBonus);
    Commander::GetInstance().Execute<DailyBonusReward>();
    Platform::SetBonusCount();
}

/// The offer's items that exist and that the player lacks.
Rows<Props> OfferedItems(KorvanSqlite& db) {
    Rows<Props> items;
    for (const char* id : offerItems) {
        std::shared_ptr<Props> item = db.GetProps(id);
        if (item && !item->Own) items.push_back(std::move(item));
    }
    return items;
}

/// Sells the items and ends the offer for good in one commit. With nothing left to sell it only ends the offer.
void BuyLimitedOffer() {
    Commander::GetInstance().Execute<LimitedShow>(false);
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    const Rows<Props> items = OfferedItems(db);
    if (items.empty()) return Prefs::SetInt(PrefKeys::isShowLimited, 0);
    if (db.GetBucks() < offerBucks) {
        return StoreEvent::Post(StoreEventType::CurrencyNotEnough, KorvanSqlite::CURRENCY_BUCKS);
    }
    Purchase::Claim(db, [&] {
        for (const std::shared_ptr<Props>& item : items) {
            item->Own = true;
            db.Update(item);
        }
        db.DecreaseBucks(offerBucks);
        Prefs::SetInt(PrefKeys::isShowLimited, 0);
    });
}

const WidgetRows rows{
    {R::Scene::KorvanMainMenu},
    {
        {{"btn_mm_achieve", "nubframe01"}, [] { KorvanUIHandler::Assist(Popups::Achieve); }},
        {{"close_achievement"}, [] { KorvanUIHandler::Retire(Popups::Achieve); }},
        {{"btn_mm_dailybonus"}, [] { KorvanUIHandler::Assist(Popups::DailyBonus); }},
        {{"close_dailybonus"}, [] { KorvanUIHandler::Retire(Popups::DailyBonus); }},
        {{"closeDailyBonus"}, CollectDailyBonus},
        {{"btn_mm_limited"}, Runs<LimitedShow>(true)},
        {{"close_limited"}, Runs<LimitedShow>(false)},
        {{"btnbuylimited"}, BuyLimitedOffer},
    },
};

} // namespace
} // namespace Zembra::Korvan
