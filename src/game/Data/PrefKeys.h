#pragma once

/// Keys of the preferences that are read and written directly, beside those of `KorvanPref`. They are stored state:
/// no spelling may change. Flags are integers, on for 1.
namespace Zembra::Korvan::PrefKeys {

using Key = const char*;

inline constexpr Key isoverride = "isoverride";     ///< The one-time data upgrades have run.
inline constexpr Key welecomeback = "welecomeback"; ///< The date of the last start.
inline constexpr Key energytime = "energytime";     ///< The date at which the energy is full again.

/// The bout and profile tutorials are done: as earlier builds marked it, and as this one does.
inline constexpr Key tutorialPlaying = "tutorialPlaying";
inline constexpr Key tutorialProfile = "tutorialProfile";
inline constexpr Key newtutorialPlaying = "newtutorialPlaying";
inline constexpr Key newtutorialProfile = "newtutorialProfile";
inline constexpr Key T_Punch = "T_Punch";   ///< The bout tutorial's last step is done.
inline constexpr Key T_HpSt = "T_HpSt";     ///< The bout tutorial is past its clinch lessons.
inline constexpr Key T_GymEnd = "T_GymEnd"; ///< The tour of the gym panel is done.
inline constexpr Key tutorialGiftTaken = "tutorialGiftTaken";

inline constexpr Key RagePunch = "RagePunch"; ///< The number, 1 to 4, of the rage punch that started last.

/// The main menu's hints: the player has started a bout, and has been to the gym.
inline constexpr Key TapFight = "TapFight";
inline constexpr Key TapHere = "TapHere";
inline constexpr Key FirstFight = "FirstFight"; ///< The first bout has been started, and the daily bonus not yet shown.
inline constexpr Key ProfileEnd = "ProfileEnd"; ///< The customisation's tutorial is done.
inline constexpr Key profilenextbtn = "profilenextbtn"; ///< The profile shows its back button in place of "next".

inline constexpr Key skilllocked = "pref_bool_skilllocked"; ///< The second skill slot is locked; 1 by default.

inline constexpr Key openutilspanel = "openutilspanel"; ///< The way to the boxers' selection: "quick" or "career".
inline constexpr Key rankpanel = "rankpanel";           ///< The selection opens on the standings.

inline constexpr Key isShowLimited = "isShowLimited"; ///< 0 once the limited offer is over for good.
inline constexpr Key IsWP = "IsWP";   ///< What the shop has hidden: 1 the customisation, 2 the gym's panel, else 0.
inline constexpr Key dbday = "dbday"; ///< The date on which the daily bonus paid its gloves.

} // namespace Zembra::Korvan::PrefKeys
