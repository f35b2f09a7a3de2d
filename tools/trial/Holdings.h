#pragma once

#include "game/Data/PrefKeys.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

/// What the player has, as it is stored, so that a trial can hold what a start finds against what he had before.
namespace Zembra::Korvan {

/// Preferences that every launch changes of itself: its date, its count, and what it reckons from the clock.
inline constexpr std::string_view changedByEveryLaunch[] = {PrefKeys::welecomeback, PrefKeys::energytime,
                                                            "Zembra.Korvan.Achievements.KorvanAchievement__openTimes",
                                                            "BonusCount", "BonusTime"};

using StoredPrefs = std::map<std::string, std::string>;

/// Preferences as lines of "key=literal", sorted, in a form that a launch can hand to the trial's own process.
struct PrefsText {
    static constexpr std::size_t room = 32 * 1024;
    std::array<char, room> text{};

    PrefsText() = default;
    /// Throws when they do not fit.
    explicit PrefsText(const StoredPrefs& prefs);
    bool operator==(const PrefsText&) const = default;

    StoredPrefs Lines() const;
};

/// Every preference on the disk, as SQL literals, but those of `changedByEveryLaunch`. Throws when prefs.db cannot be
/// read.
StoredPrefs ReadStoredPrefs();

/// What the player has. No errand of the trials takes any of the goods away.
struct Holdings {
    int coins = 0, bucks = 0;
    int items = 0, abilities = 0, rings = 0, boxers = 0, championships = 0, attributes = 0, slots = 0, energy = 0;
    int specialsAtWork = 0, bouts = 0, careerBouts = 0;
    PrefsText prefs;

    auto Goods() const {
        return std::array{items, abilities, rings,          boxers, championships, attributes,
                          slots, energy,    specialsAtWork, bouts,  careerBouts};
    }
    bool operator==(const Holdings&) const = default;
    std::string ToString() const;

    /// The preferences in which these differ from `other`.
    std::string PrefsBeside(const Holdings& other) const;
};

/// Of the game that is open.
Holdings ReadHoldings();

} // namespace Zembra::Korvan
