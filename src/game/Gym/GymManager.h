#pragma once

#include "framework/Times/BgTimer.h"
#include "game/Data/Pref.h"
#include "game/Gym/ExerciseType.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan {

/// One purchase of attribute points.
struct PaymentTraining {
    static constexpr const char *TN_POWER = "TN_POWER", *TN_RESISTANCE = "TN_RESISTANCE", *TN_SPEED = "TN_SPEED";
    static constexpr const char *TN_STAMINA = "TN_STAMINA", *TN_HEALTH = "TN_HEALTH";

    std::string trainingName; ///< Any other than those above trains nothing.
    float trainingIncrease = 1;
    std::string currency; ///< "Coins" or "Bucks".
    int currencyCount = 0;
};

/// Keeps the allowance of exercises, which a background timer refills, and sells attribute points.
///
/// A due timer is posted only once, so this must exist before `BgTimer`'s first frame: the services place it.
class GymManager : public DontDestroy<GymManager> {
public:
    /// How many more times an exercise may be started.
    static Pref<int>& Count(ExerciseType exercise);
    static Pref<int>& gymSandbagCount() { return Count(ExerciseType::Sandbag); }
    static Pref<int>& gymReflexbagCount() { return Count(ExerciseType::ReflexBag); }
    static Pref<int>& gymSquatCount() { return Count(ExerciseType::Squat); }

    /// False for a currency that is neither coins nor bucks.
    static bool PaymentEnough(const PaymentTraining& training);
    /// Raises the attribute, stores the row and pays: all or nothing. The caller has checked the balance.
    static void PayAndTraining(const std::shared_ptr<Player>& player, const PaymentTraining& training);
    /// A negative price counts as 0.
    static void Pay(const PaymentTraining& training);

private:
    void OnBecomeInstance() override;
    void OnTimerEvent(const BgTimer::BgTimerItem& item);
};

} // namespace Zembra::Korvan
