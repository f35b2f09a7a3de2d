/*
 * Fills the pop-ups of the achievements and the daily bonus, and pays the bonus out.
 * `DailyBonusShow` reads the days on a worker, whereas `DailyBonusReward` reads them directly,
 * claims through `Purchase::Claim` and then redraws the same view. `DailyBonusCheck` brings the
 * bonus up to date and may open it. The last two each work on a `KorvanDailyBonus` of their own,
 * which they hand to the view for its count.
 */
#include "game/Commands/RewardCommands.h"

#include "framework/CS/ZembraThreadHandler.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanMem.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/UI/Adapter/UIAchieveItemListAdapter.h"
#include "game/UI/Adapter/UIDailyBonusAdapter.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "game/UI/Widgets/CurrencyAnim.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

constexpr const char* dailyBonusHolder = "DailyBonus";

/// The currency that a day pays now, and how much; none for an item that the player lacks.
std::optional<std::pair<std::string, int>> CurrencyOf(const DailyBonus& day) {
    // Coins and bucks are paid as they stand. Any other reward is an item: if the player owns it
    // already, the day pays its alternative, say 500 coins in place of gloves.
    if (day.Reward == KorvanSqlite::CURRENCY_COINS || day.Reward == KorvanSqlite::CURRENCY_BUCKS) {
        return {{day.Reward, day.nReward}};
    }
    if (KorvanSqlite::GetInstance().Own(day.Reward)) return {{day.AlterReward, day.nAlterReward}};
    return std::nullopt;
}

} // namespace

void AchievementShow::Run() {
    if (!show) return;
    const Ref<UIAchieveItemListAdapter> list = goPool->FindComponent<UIAchieveItemListAdapter>("Achievement");
    list->SetItems(KorvanSqlite::GetInstance().GetAchievements());
    list->SetAchieveCount();
    list->Reset();
}

void DailyBonusShow::Run() {
    if (!show) return;
    const Ref<UIDailyBonusAdapter> view = goPool->FindComponent<UIDailyBonusAdapter>(dailyBonusHolder);
    // Without a result the view keeps what it shows.
    const auto bind = [view](const std::optional<Rows<DailyBonus>>& days) {
        if (days) view->Set(*days);
    };
    // The database is fetched here, on the calling thread, and the job holds only a reference to
    // it.
    ZembraThreadHandler::GetInstance().Run([&db = KorvanSqlite::GetInstance()] { return db.SelectAll<DailyBonus>(); },
                                           {view.Get(), bind});
}

void DailyBonusReward::Run() {
    KorvanDailyBonus bonus;
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    const Rows<DailyBonus> days = db.SelectAll<DailyBonus>();
    // The default of -1 stands for every day.
    if (index < 0) {
        Purchase::Claim(db, [&] { bonus.Reward(); });
    } else if (bonus.GetDailyState(index) == KorvanDailyBonus::DailyState::Available) {
        // `at` throws if the table has no row for this day.
        const DailyBonus& day = *days.at(static_cast<std::size_t>(index));
        if (!day.Reward.empty()) Dev::Log::D(db.Own(KorvanDailyBonus::gloves) ? "True" : "False");
        // Worked out before the claim, since afterwards an item that was just paid could count as
        // owned and yield its alternative.
        const auto gain = CurrencyOf(day);
        // With 7 rows the last day has index 6. The signed size keeps the comparison with `index`
        // free of sign conversion.
        const bool isLastDay = index == std::ssize(days) - 1;
        const auto take = [&] {
            bonus.RewardOne(index);
            // The gloves stay on show for the rest of the day on which they are paid.
            if (isLastDay) Prefs::SetString(PrefKeys::dbday, gain ? "33" : DateTime::Today().ToString());
        };
        // The currency rises only after a successful claim, and not for a new item. `uiEvent` is
        // set here, because the constructor that takes a day also takes the widget.
        if (Purchase::Claim(db, take) && gain) {
            EventManager::GetInstance().Post<CurrencyAnim::CurrencyAnimEvent>(
                {{}, uiEvent->GetComponent<Anchor>(), gain->first, gain->second});
        }
    }
    bonus.GetDailyStates(true); // A claim that could not be stored has been undone.
    const Ref<UIDailyBonusAdapter> view = goPool->FindComponent<UIDailyBonusAdapter>(dailyBonusHolder);
    view->Set(days);
    view->SetCount(&bonus);
}

void DailyBonusCheck::Run() {
    constexpr int longestShortAbsence = 6;
    KorvanDailyBonus bonus;
    // Must come before `OnHappen`, which moves the bonus on to today. An absence of 6 days does
    // not count, one of 7 does.
    if ((DateTime::Now() - bonus.GetLastDateTime()).Days() > longestShortAbsence) {
        KorvanAchievement::GetInstance().sevenDaysNot = 1;
    }
    bonus.OnHappen(0);
    // A reference, so that setting it below is remembered beyond this command.
    bool& showed = KorvanMem::GetInstance().dailyBonusShowed;
    if (KorvanPref::GetInstance().playedOnce && !showed && bonus.AvailableRewarded()) {
        showed = true;
        KorvanUIEpic::GetInstance()->Assist(KorvanUIEpic::CharacterName::DailyBonus);
    }
    // Done in every case, so the count is right even when the pop-up stays closed.
    goPool->FindComponent<UIDailyBonusAdapter>(dailyBonusHolder)->SetCount(&bonus);
}

} // namespace Zembra::Korvan
