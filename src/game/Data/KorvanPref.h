#pragma once

#include "framework/CS/Singleton.h"
#include "game/Data/Pref.h"

namespace Zembra::Korvan {

/// The settings and counts that many parts of the game share.
///
///     if (pref.soundOn) pref.energyCurrent -= 1;
class KorvanPref : public Singleton<KorvanPref> {
public:
    static constexpr double minutesForEnergyPoint = 15;

    Pref<int> energyCurrent{"energyCurrent", 5}; ///< Bouts that may still be started.
    Pref<int> energyMax{"energyMax", 5};
    Pref<int> roundCount{"pref_int_round_count", 1};
    Pref<float> roundTime{"pref_float_round_time", 60}; ///< Seconds.

    Pref<bool> musicOn{"pref_bool_music", true};
    Pref<bool> soundOn{"pref_bool_sound", true};
    Pref<bool> notificationOn{"pref_bool_notification", true};
    Pref<bool> energyOn{"pref_bool_energy", true};

    Pref<float> coefPlayReward{"coef_play_reward", 1};     ///< Multiplies the coins that a bout pays.
    Pref<float> coefTrainingCost{"coef_training_cost", 1}; ///< Multiplies training prices.
    Pref<int> coefTrainingTimes{"coef_training_times", 1}; ///< Trainings of each exercise for each refill.

    /// The trainings left.
    Pref<int> gymSandbagCount{"gymSandbagCount", 1};
    Pref<int> gymReflexbagCount{"gymReflexbagCount", 1};
    Pref<int> gymSquatCount{"gymSquatCount", 1};

    Pref<bool> playedOnce{"pref_bool_playedOnce", false};
    Pref<bool> gymOnce{"pref_bool_gymOnce", false};

    /// These five are not stored: each run starts with them off.
    bool tutorialNotification = false;
    bool tutorialPlaying = false;
    bool tutorialProfile = false;
    bool tutorialReward = false;
    bool tutorialRate = false;

    /// Gives each exercise its trainings back.
    void RefillGym() {
        gymSandbagCount = coefTrainingTimes;
        gymReflexbagCount = coefTrainingTimes;
        gymSquatCount = coefTrainingTimes;
    }
};

} // namespace Zembra::Korvan
