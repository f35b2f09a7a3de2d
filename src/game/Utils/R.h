#pragma once

/// The names that code and content share. A constant is spelt as its value, without what an identifier cannot hold.
namespace Zembra::Korvan::R {

using Name = const char*;

namespace Scene {
inline constexpr Name KorvanLoading = "KorvanLoading";
inline constexpr Name KorvanMainMenu = "KorvanMainMenu";
inline constexpr Name KorvanSelectBoxer = "KorvanSelectBoxer";
inline constexpr Name KorvanPlaying = "KorvanPlaying";
inline constexpr Name KorvanBoxer = "KorvanBoxer";
inline constexpr Name KorvanGym = "KorvanGym";
} // namespace Scene

/// Objects that more than one part of the game looks for.
namespace SceneObject {
inline constexpr Name _SoundManager = "_SoundManager";
inline constexpr Name quitgamepanel = "quitgamepanel";
} // namespace SceneObject

namespace Layer {
inline constexpr Name Default = "Default";
inline constexpr Name TransparentFX = "TransparentFX";
inline constexpr Name IgnoreRaycast = "Ignore Raycast";
inline constexpr Name Water = "Water";
inline constexpr Name UI = "UI";
inline constexpr Name Player1 = "Player1";
inline constexpr Name Player2 = "Player2";
inline constexpr Name GenerateTexture = "GenerateTexture";
} // namespace Layer

/// Texts of the bout.
namespace String {
inline constexpr Name GAME_CONTINUE = "continue";
inline constexpr Name BOXER_NAME_PLAYER = "You";
inline constexpr Name GAME_RESULT_LOSE = " LOSE!!!";
inline constexpr Name GAME_RESULT_DRAW = "DRAW!!!";
inline constexpr Name GAME_ROUND = "Round ";
inline constexpr Name GAME_KO = "K.O.";
inline constexpr Name GAME_PAUSE = "pause";
inline constexpr Name BOXER_NAME_AI = "AI";
inline constexpr Name GAME_FIGHT = "Fight!!!";
} // namespace String

namespace Sound {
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
inline constexpr Name fx_notgood = "fx_not good";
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
inline constexpr Name m_startmenu = "m_startmenu";

/// Nothing plays these, and they have no clip.
inline constexpr Name fx_bullet_time = "fx_bullet_time";
inline constexpr Name fx_draw = "fx_draw";
inline constexpr Name fx_menu_popout = "fx_menu_popout";
inline constexpr Name fx_step = "fx_step";
inline constexpr Name fx_switch = "fx_switch";
} // namespace Sound

} // namespace Zembra::Korvan::R
