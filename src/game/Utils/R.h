/*
 * Gives code one checked spelling for the strings by which it refers to scenes, objects, layers,
 * resources, clips and sounds. A misspelt constant fails to compile, while a misspelt literal
 * would show only when a lookup fails at run time. There is no state and no logic here: each group
 * is a namespace, so a use reads as `R::Sound::fx_button`, and groups may share a spelling. The
 * value is what has to match the content. An identifier can be renamed with the compiler's help,
 * but a changed value needs the same change in the content. Each `Name` is a plain pointer, so
 * compare the text and not the pointers.
 */
#pragma once

/// The names that code and content share. A constant is spelt as its value, without what an identifier cannot hold.
namespace Zembra::Korvan::R {

using Name = const char*;

namespace Scene {
// In this group each value equals its identifier, so renaming a scene means changing both, along
// with the scene itself.
inline constexpr Name KorvanLoading = "KorvanLoading";
inline constexpr Name KorvanMainMenu = "KorvanMainMenu";
inline constexpr Name KorvanSelectBoxer = "KorvanSelectBoxer";
inline constexpr Name KorvanPlaying = "KorvanPlaying";
inline constexpr Name KorvanBoxer = "KorvanBoxer";
inline constexpr Name KorvanGym = "KorvanGym";
} // namespace Scene

/// Objects that more than one part of the game looks for.
namespace SceneObject {
// The leading underscore is part of the object's name, here and in the next one.
inline constexpr Name _Game = "_Game";
inline constexpr Name _SoundManager = "_SoundManager";
// This is not the child that `KorvanUIAchievement` slides: that one is "achievementspanel02",
// found by a literal of its own.
inline constexpr Name achievementspanel = "achievementspanel";
// The numbers 03 and 04 are missing from this run because those names carry a prefix: see
// `inv_arrows03` and `inv_arrows04`. In the same way `dodge01_tutorial` goes with
// `inv_dodge02_tutorial`, and `ragefire01` with `inv_ragefire02`. A name built from "arrows" and a
// number would therefore miss two of the six.
inline constexpr Name arrows01 = "arrows01";
inline constexpr Name arrows02 = "arrows02";
inline constexpr Name arrows05 = "arrows05";
inline constexpr Name arrows06 = "arrows06";
// Some names here are the beginning of others: "black" of "blackshow", "fightpanel" of
// "fightpanel01", "playing_camera" of "playing_camera_holder". Compare whole names, as a test by
// prefix would take one for the other.
inline constexpr Name black = "black";
inline constexpr Name blackshow = "blackshow";
inline constexpr Name btn11profile = "btn11profile";
inline constexpr Name btn11selectboxer = "btn11selectboxer";
inline constexpr Name careerlockedpanel = "careerlockedpanel";
inline constexpr Name careermappanel = "careermappanel";
inline constexpr Name championshippanel01 = "championshippanel01";
inline constexpr Name chooseyourfighterpanel = "chooseyourfighterpanel";
inline constexpr Name clinch_tutorial = "clinch_tutorial";
inline constexpr Name close_help = "close_help";
inline constexpr Name close_notificationguide = "close_notificationguide";
inline constexpr Name deeppanel03 = "deeppanel03";
inline constexpr Name dodge01 = "dodge01";
inline constexpr Name dodge01_tutorial = "dodge01_tutorial";
inline constexpr Name Environment = "Environment";
inline constexpr Name exercisepanel = "exercisepanel";
inline constexpr Name fight01 = "fight01";
inline constexpr Name fightpanel = "fightpanel";
inline constexpr Name fightpanel01 = "fightpanel01";
inline constexpr Name flag01 = "flag01";
inline constexpr Name gympanel = "gympanel";
inline constexpr Name inv_arrows03 = "inv_arrows03";
inline constexpr Name inv_arrows04 = "inv_arrows04";
inline constexpr Name inv_dodge02_tutorial = "inv_dodge02_tutorial";
inline constexpr Name inv_ragefire02 = "inv_ragefire02";
inline constexpr Name limitedtimeofferpanel = "limitedtimeofferpanel";
inline constexpr Name lock01 = "lock01";
inline constexpr Name lock02 = "lock02";
inline constexpr Name lockedboxerpanel = "lockedboxerpanel";
inline constexpr Name mainmenupanel = "mainmenupanel";
inline constexpr Name name10 = "name10";
inline constexpr Name next01 = "next01";
inline constexpr Name next02 = "next02";
inline constexpr Name notificationpanel = "notificationpanel";
inline constexpr Name optionspanel = "optionspanel";
inline constexpr Name pause01 = "pause01";
inline constexpr Name pausedpanel = "pausedpanel";
// Three pairs of names differ only in case or prefix: the objects "player1" and "player2", the
// objects "UIPlayer1" and "UIPlayer2", and the layers "Player1" and "Player2". Mixing them up
// still compiles, because all are of type `Name`.
inline constexpr Name player1 = "player1";
inline constexpr Name player2 = "player2";
inline constexpr Name playing_camera = "playing_camera";
inline constexpr Name playing_camera_holder = "playing_camera_holder";
inline constexpr Name quitgamepanel = "quitgamepanel";
inline constexpr Name rage_punch = "rage_punch";
inline constexpr Name ragefire01 = "ragefire01";
inline constexpr Name ranknext = "ranknext";
inline constexpr Name rankspanel = "rankspanel";
inline constexpr Name right_screen = "right_screen";
inline constexpr Name ringlockedpanel = "ringlockedpanel";
inline constexpr Name selectboxerpanel = "selectboxerpanel";
inline constexpr Name selectringpanel = "selectringpanel";
inline constexpr Name speedball_01 = "speedball_01";
inline constexpr Name timeup = "timeup";
inline constexpr Name tutorialpanel = "tutorialpanel";
inline constexpr Name txtname = "txtname";
// The value holds spaces and brackets that the identifier has to drop, so the text cannot be
// worked out from the constant's name.
inline constexpr Name UIRoot2D = "UI Root (2D)";
inline constexpr Name UI_Tutorial = "UI_Tutorial";
inline constexpr Name UIPlayer1 = "UIPlayer1";
inline constexpr Name UIPlayer2 = "UIPlayer2";
} // namespace SceneObject

namespace Layer {
// Layer names are matched as text: `LayerHelper::IsLayer` passes one to `LayerNamed` and compares
// the result. A name that no layer bears gives false there and no error, so a wrong value would go
// unnoticed.
inline constexpr Name Default = "Default";
inline constexpr Name TransparentFX = "TransparentFX";
// The space belongs to the layer's name; only the identifier goes without it.
inline constexpr Name IgnoreRaycast = "Ignore Raycast";
inline constexpr Name Water = "Water";
inline constexpr Name UI = "UI";
// Written with a capital, unlike the object "player1".
inline constexpr Name Player1 = "Player1";
inline constexpr Name Player2 = "Player2";
inline constexpr Name GenerateTexture = "GenerateTexture";
} // namespace Layer

/// Texts of the bout.
namespace String {
// The constants of this group are named for their role and not spelt as their value:
// `GAME_CONTINUE` holds "continue" and `BOXER_NAME_PLAYER` holds "You". Look at the value before
// joining one to other text, since some carry a space at one end.
inline constexpr Name GAME_CONTINUE = "continue";
inline constexpr Name BOXER_NAME_PLAYER = "You";
// The leading space lets it follow a name directly: "You" and this give "You LOSE!!!".
inline constexpr Name GAME_RESULT_LOSE = " LOSE!!!";
// Has no leading space, so it reads as a text by itself and would run into a name put before it.
inline constexpr Name GAME_RESULT_DRAW = "DRAW!!!";
// The trailing space leaves room for a number: with 3 after it, the text is "Round 3".
inline constexpr Name GAME_ROUND = "Round ";
inline constexpr Name GAME_KO = "K.O.";
inline constexpr Name GAME_PAUSE = "pause";
inline constexpr Name BOXER_NAME_AI = "AI";
inline constexpr Name GAME_FIGHT = "Fight!!!";
} // namespace String

/// Resource paths; "___" stands for "/".
namespace Resources {
inline constexpr Name Jsons = "Jsons";
// Of the four underscores, the first three stand for the "/" and the fourth begins
// "_SoundManager". The last part of the path is thus the same text as
// `SceneObject::_SoundManager`.
inline constexpr Name Prefabs____SoundManager = "Prefabs/_SoundManager";
// Two separators, so two groups of three underscores: "Prefabs", "Scene" and "Auditorium".
inline constexpr Name Prefabs___Scene___Auditorium = "Prefabs/Scene/Auditorium";
} // namespace Resources

/// Clips of the boxers and of the ring. Those of a boxer's actions are played by their `Strategy`.
namespace Animation {
// The attack clips form a full set: hook, jab and uppercut, each left and right, each plain and
// with "_down", which makes twelve. The side comes before "_down", so a composed name has to keep
// that order, as in "attack_jab_left_down".
inline constexpr Name attack_hook_left = "attack_hook_left";
inline constexpr Name attack_hook_left_down = "attack_hook_left_down";
inline constexpr Name attack_hook_right = "attack_hook_right";
inline constexpr Name attack_hook_right_down = "attack_hook_right_down";
inline constexpr Name attack_jab_left = "attack_jab_left";
inline constexpr Name attack_jab_left_down = "attack_jab_left_down";
inline constexpr Name attack_jab_right = "attack_jab_right";
inline constexpr Name attack_jab_right_down = "attack_jab_right_down";
inline constexpr Name attack_uppercut_left = "attack_uppercut_left";
inline constexpr Name attack_uppercut_left_down = "attack_uppercut_left_down";
inline constexpr Name attack_uppercut_right = "attack_uppercut_right";
inline constexpr Name attack_uppercut_right_down = "attack_uppercut_right_down";
// The "back_" set has the three punches on both sides but no "_down" form, so it has six names
// against the twelve above. Adding "back_" to a "_down" name gives one that is not listed here.
inline constexpr Name back_attack_hook_left = "back_attack_hook_left";
inline constexpr Name back_attack_hook_right = "back_attack_hook_right";
inline constexpr Name back_attack_jab_left = "back_attack_jab_left";
inline constexpr Name back_attack_jab_right = "back_attack_jab_right";
inline constexpr Name back_attack_uppercut_left = "back_attack_uppercut_left";
inline constexpr Name back_attack_uppercut_right = "back_attack_uppercut_right";
inline constexpr Name block_broken = "block_broken";
inline constexpr Name block_broken_left = "block_broken_left";
// A clip of its own beside "block_broken_left": its name ends in a space and a 1, and the
// identifier leaves out the space.
inline constexpr Name block_broken_left1 = "block_broken_left 1";
inline constexpr Name block_broken_right = "block_broken_right";
inline constexpr Name block_left = "block_left";
inline constexpr Name block_normal = "block_normal";
inline constexpr Name block_right = "block_right";
inline constexpr Name clinch_dizziness = "clinch_dizziness";
inline constexpr Name clinch_hold = "clinch_hold";
// The numbering has no 01: the plain "clinch_hold" stands beside "_02", and "clinch_pinioned"
// below follows the same pattern.
inline constexpr Name clinch_hold_02 = "clinch_hold_02";
inline constexpr Name clinch_pinioned = "clinch_pinioned";
inline constexpr Name clinch_pinioned_02 = "clinch_pinioned_02";
inline constexpr Name clinch_push = "clinch_push";
inline constexpr Name clinch_pushedback = "clinch_pushedback";
inline constexpr Name clinch_recover = "clinch_recover";
// This run counts from 00 to 04, unlike the dodges, which count from 01 to 03. The plain
// "clinch_recover" is a further name beside the five.
inline constexpr Name clinch_recover_00 = "clinch_recover_00";
inline constexpr Name clinch_recover_01 = "clinch_recover_01";
inline constexpr Name clinch_recover_02 = "clinch_recover_02";
inline constexpr Name clinch_recover_03 = "clinch_recover_03";
inline constexpr Name clinch_recover_04 = "clinch_recover_04";
inline constexpr Name clinch_win = "clinch_win";
inline constexpr Name dodge_left_01 = "dodge_left_01";
inline constexpr Name dodge_left_02 = "dodge_left_02";
inline constexpr Name dodge_left_03 = "dodge_left_03";
inline constexpr Name dodge_right_01 = "dodge_right_01";
inline constexpr Name dodge_right_02 = "dodge_right_02";
inline constexpr Name dodge_right_03 = "dodge_right_03";
inline constexpr Name girl_01 = "girl_01";
inline constexpr Name head_back = "head_back";
inline constexpr Name head_left = "head_left";
inline constexpr Name head_right = "head_right";
inline constexpr Name idle_exciting = "idle_exciting";
inline constexpr Name idle_normal = "idle_normal";
inline constexpr Name idle_ready = "idle_ready";
inline constexpr Name idle_stand = "idle_stand";
inline constexpr Name knockdown_back = "knockdown_back";
inline constexpr Name knockdown_left = "knockdown_left";
inline constexpr Name knockdown_right = "knockdown_right";
// The two "position_" names each match a clip without that prefix, "clinch_pushedback" and
// "walk_welcome". They are separate values, and one does not stand in for the other.
inline constexpr Name position_clinch_pushedback = "position_clinch_pushedback";
inline constexpr Name position_walk_welcome = "position_walk_welcome";
inline constexpr Name relax = "relax";
inline constexpr Name showtime_goout = "showtime_goout";
inline constexpr Name speedball_left_01 = "speedball_left_01";
inline constexpr Name speedball_left_02 = "speedball_left_02";
inline constexpr Name speedball_right_01 = "speedball_right_01";
inline constexpr Name speedball_right_02 = "speedball_right_02";
inline constexpr Name t_pose = "t_pose";
// The value has no underscore before the number although the identifier has one, so the clip is
// found as "walk01" and not as "walk_01".
inline constexpr Name walk_01 = "walk01";
inline constexpr Name walk_back = "walk_back";
inline constexpr Name walk_front = "walk_front";
inline constexpr Name walk_front_normal = "walk_front_normal";
inline constexpr Name walk_left = "walk_left";
inline constexpr Name walk_right = "walk_right";
inline constexpr Name walk_welcome = "walk_welcome";
inline constexpr Name weighttraining_01 = "weighttraining_01";
inline constexpr Name weighttraining_02 = "weighttraining_02";
} // namespace Animation

namespace Sound {
// The value has to match the clip letter for letter, so its spelling is kept.
// `KorvanUIAchievement` plays it each time a banner slides in.
inline constexpr Name fx_achivement_pop = "fx_achivement_pop";
inline constexpr Name fx_bell_end = "fx_bell_end";
inline constexpr Name fx_bell_start = "fx_bell_start";
inline constexpr Name fx_blocked_hit = "fx_blocked_hit";
inline constexpr Name fx_break = "fx_break";
inline constexpr Name fx_breath = "fx_breath";
inline constexpr Name fx_btn_fight = "fx_btn_fight";
inline constexpr Name fx_bucks = "fx_bucks";
inline constexpr Name fx_button = "fx_button";
inline constexpr Name fx_change_clothes = "fx_change_clothes";
inline constexpr Name fx_cheer = "fx_cheer";
inline constexpr Name fx_clinching_time = "fx_clinching_time";
inline constexpr Name fx_coins = "fx_coins";
inline constexpr Name fx_fight = "fx_fight";
inline constexpr Name fx_good = "fx_good";
inline constexpr Name fx_knock_down = "fx_knock_down";
inline constexpr Name fx_KO = "fx_KO";
inline constexpr Name fx_locked = "fx_locked";
inline constexpr Name fx_lose = "fx_lose";
inline constexpr Name fx_miss = "fx_miss";
// The value has a space between "not" and "good", which the identifier drops.
inline constexpr Name fx_notgood = "fx_not good";
// The numbers run from 1 to 12 without a leading zero, so a name composed for 7 is "fx_number_7"
// and not "fx_number_07". There is no constant for 0 or for 13 and above.
inline constexpr Name fx_number_1 = "fx_number_1";
inline constexpr Name fx_number_2 = "fx_number_2";
inline constexpr Name fx_number_3 = "fx_number_3";
inline constexpr Name fx_number_4 = "fx_number_4";
inline constexpr Name fx_number_5 = "fx_number_5";
inline constexpr Name fx_number_6 = "fx_number_6";
inline constexpr Name fx_number_7 = "fx_number_7";
inline constexpr Name fx_number_8 = "fx_number_8";
inline constexpr Name fx_number_9 = "fx_number_9";
inline constexpr Name fx_number_10 = "fx_number_10";
inline constexpr Name fx_number_11 = "fx_number_11";
inline constexpr Name fx_number_12 = "fx_number_12";
inline constexpr Name fx_perfect = "fx_perfect";
inline constexpr Name fx_punch_hit = "fx_punch_hit";
inline constexpr Name fx_purchased = "fx_purchased";
inline constexpr Name fx_purchased_new = "fx_purchased_new";
inline constexpr Name fx_rage_full = "fx_rage_full";
inline constexpr Name fx_rage_punch = "fx_rage_punch";
inline constexpr Name fx_reflex_bag = "fx_reflex_bag";
inline constexpr Name fx_round = "fx_round";
inline constexpr Name fx_sandbag = "fx_sandbag";
inline constexpr Name fx_spectators = "fx_spectators";
inline constexpr Name fx_stepnew = "fx_stepnew";
inline constexpr Name fx_timesup = "fx_timesup";
inline constexpr Name fx_win = "fx_win";
inline constexpr Name fx_winner_claim = "fx_winner_claim";
// The only name of this group that begins with "m_"; the others begin with "fx_".
inline constexpr Name m_startmenu = "m_startmenu";

/// Nothing plays these, and they have no clip.
inline constexpr Name fx_bullet_time = "fx_bullet_time";
inline constexpr Name fx_draw = "fx_draw";
inline constexpr Name fx_menu_popout = "fx_menu_popout";
// Easily taken for `fx_stepnew`, which belongs to the list further up and is a different value.
inline constexpr Name fx_step = "fx_step";
inline constexpr Name fx_switch = "fx_switch";
} // namespace Sound

} // namespace Zembra::Korvan::R
