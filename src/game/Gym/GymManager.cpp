/*
 * Refills the gym's allowance when its background timer falls due, and trades currency for
 * attribute points. A sale is meant to go through PaymentEnough first and PayAndTraining second,
 * since the latter does not look at the balance. Both read the currency through CurrencyIndex, so
 * they agree on which ones exist.
 */
#include "game/Gym/GymManager.h"

#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/Purchase.h"
#include "game/Global/KorvanTimer.h"
#include "game/Stores/KorvanStore.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {

const Registered<GymManager> registered;

// Maps a training's name to the field it raises; a name without a row here changes no field.
constexpr std::pair<std::string_view, float Player::*> trainedColumns[] = {
    {PaymentTraining::TN_POWER, &Player::Power},   {PaymentTraining::TN_RESISTANCE, &Player::Resistance},
    {PaymentTraining::TN_SPEED, &Player::Speed},   {PaymentTraining::TN_STAMINA, &Player::Stamina},
    {PaymentTraining::TN_HEALTH, &Player::Health},
};

std::optional<int> CurrencyIndex(const PaymentTraining& training) {
    if (training.currency == KorvanSqlite::CURRENCY_COINS) return KorvanStore::coinsIndex;
    if (training.currency == KorvanSqlite::CURRENCY_BUCKS) return KorvanStore::bucksIndex;
    return std::nullopt;
}

} // namespace

void GymManager::OnBecomeInstance() {
    EventManager::GetInstance().Register<BgTimer::BgTimerItem>({this, &GymManager::OnTimerEvent});
}

void GymManager::OnTimerEvent(const BgTimer::BgTimerItem& item) {
    Dev::Log::D("OnTimerEvent:", item.session);
    // Timers of other sessions are passed over, so only the gym's own one refills the allowance.
    if (item.session != KorvanTimer::Session::gymRefresh) return;
    KorvanPref& pref = KorvanPref::GetInstance();
    HostLog::Write("times:" + std::to_string(pref.coefTrainingTimes.Get()));
    pref.RefillGym();
}

Pref<int>& GymManager::Count(ExerciseType exercise) {
    KorvanPref& pref = KorvanPref::GetInstance();
    if (exercise == ExerciseType::Sandbag) return pref.gymSandbagCount;
    return exercise == ExerciseType::Squat ? pref.gymSquatCount : pref.gymReflexbagCount;
}

bool GymManager::PaymentEnough(const PaymentTraining& training) {
    const std::optional<int> currency = CurrencyIndex(training);
    // A balance equal to the price is enough, and an unknown currency ends the test before the
    // store is asked.
    return currency && KorvanStore::GetInstance().GetCurrency(*currency) >= training.currencyCount;
}

void GymManager::PayAndTraining(const std::shared_ptr<Player>& player, const PaymentTraining& training) {
    // The shared player is changed in memory before the row is stored, so a copy is kept for the
    // way back. A Power of 10 raised to 11 returns to 10 if anything in the settlement throws.
    const Player before = *player;
    for (const auto& [name, column] : trainedColumns) {
        if (name == training.trainingName) (*player).*column += training.trainingIncrease;
    }
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    try {
        Purchase::Settle(db, [&] {
            db.InsertOrUpdate(player);
            Pay(training);
            KorvanAchievement::GetInstance().attributeBuy += 1;
        });
    } catch (...) {
        *player = before;
        // Passed on so that the caller learns that the purchase failed.
        throw;
    }
}

void GymManager::Pay(const PaymentTraining& training) {
    if (const std::optional<int> currency = CurrencyIndex(training)) {
        KorvanStore::GetInstance().DecreaseCurrency(*currency, std::max(training.currencyCount, 0));
    }
}

} // namespace Zembra::Korvan
