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

    /// What the game itself stores stays within these.
    static constexpr int mostEnergy = 99, mostRounds = 12, mostTrainings = 2;
    static constexpr float longestRound = 180; ///< Seconds; 0 stands for the usual length.

    Pref<int> energyCurrent{"energyCurrent", 5, {0, mostEnergy}}; ///< Bouts that may still be started.
    Pref<int> energyMax{"energyMax", 5, {1, mostEnergy}};
    Pref<int> roundCount{"pref_int_round_count", 1, {1, mostRounds}};
    Pref<float> roundTime{"pref_float_round_time", 60, {0, longestRound}}; ///< Seconds.

    Pref<bool> musicOn{"pref_bool_music", true};
    Pref<bool> soundOn{"pref_bool_sound", true};
    Pref<bool> notificationOn{"pref_bool_notification", true};
    Pref<bool> energyOn{"pref_bool_energy", true};

    /// Multiplies the coins that a bout pays: 1, or 2 with Double Rewards.
    Pref<float> coefPlayReward{"coef_play_reward", 1, {1, 2}};
    /// Multiplies training prices: 1, or 0.5 with a gym pass.
    Pref<float> coefTrainingCost{"coef_training_cost", 1, {0.5f, 1}};
    /// Trainings of each exercise for each refill.
    Pref<int> coefTrainingTimes{"coef_training_times", 1, {1, mostTrainings}};

    /// The trainings left.
    Pref<int> gymSandbagCount{"gymSandbagCount", 1, {0, mostTrainings}};
    Pref<int> gymReflexbagCount{"gymReflexbagCount", 1, {0, mostTrainings}};
    Pref<int> gymSquatCount{"gymSquatCount", 1, {0, mostTrainings}};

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
