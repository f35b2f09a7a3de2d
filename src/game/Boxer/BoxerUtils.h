#pragma once

#include "host/reflect/Enum.h"

#include <string>

/// The codes of everything that a boxer does, and the paths of his bones.
namespace Zembra::Korvan::BoxerUtils {

/// An action. Each is named like the clip that plays it.
enum class Strategy {
    idle_stand = 0,
    idle_exciting,
    idle_normal,
    idle_ready,
    attack_jab_left = 101,
    attack_jab_right,
    attack_hook_left,
    attack_hook_right,
    attack_uppercut_left,
    attack_uppercut_right,
    // The arm coming back from a hook or an uppercut that has landed.
    back_attack_hook_left,
    back_attack_hook_right,
    back_attack_uppercut_left,
    back_attack_uppercut_right,
    // The same punches to the body.
    attack_jab_left_down = 121,
    attack_jab_right_down,
    attack_hook_left_down,
    attack_hook_right_down,
    attack_uppercut_left_down,
    attack_uppercut_right_down,
    block_left = 201,
    block_right,
    block_normal,
    block_broken,
    block_broken_left,
    block_broken_right,
    // Light reactions to a punch.
    head_back,
    head_left,
    head_right,
    dodge_left_01 = 301,
    dodge_left_02,
    dodge_left_03,
    dodge_right_01,
    dodge_right_02,
    dodge_right_03,
    knockdown_back = 401,
    knockdown_left,
    knockdown_right,
    walk_back = 501,
    walk_front,
    walk_left,
    walk_right,
    walk_welcome,
    relax = 601,
    t_pose,
    showtime_goout,
    walk_01,
    girl_01,
    clinch_dizziness = 701,
    clinch_hold,
    clinch_hold_02 = 704,
    clinch_pinioned,
    clinch_pinioned_02,
    clinch_push,
    clinch_pushedback,
    clinch_win,
    clinch_recover = 717,
    clinch_recover_00,
    clinch_recover_01,
    clinch_recover_02,
    clinch_recover_03,
    clinch_recover_04,
    position_clinch_pushedback = 801,
    position_walk_welcome,
    weighttraining_01 = 811,
    weighttraining_02,
    speedball_left_01 = 821,
    speedball_left_02,
    speedball_right_01,
    speedball_right_02,
    // The puncher's and the victim's side of each rage punch.
    ragepunch01_hit,
    ragepunch01_hited,
    ragepunch02_hit,
    ragepunch02_hited,
    ragepunch03_hit,
    ragepunch03_hited,
    ragepunch04_hit,
    ragepunch04_hited,
};

enum class StrategyType { NONE = -1, IDLE, ATTACK, BLOCK, BLOCK_BROKEN, DODGE, KNOCKDOWN, WALK, HITTED = 8 };

/// The start and the end of each punch to the head.
enum class AttackEvent {
    jab_left_start,
    jab_left_end,
    jab_right_start,
    jab_right_end,
    hook_left_start,
    hook_left_end,
    hook_right_start,
    hook_right_end,
    uppercut_left_start,
    uppercut_left_end,
    uppercut_right_start,
    uppercut_right_end,
};

/// The bones, by their paths below a boxer's object.
inline const std::string Bip001 = "Bip001";
inline const std::string Pelvis = Bip001 + "/Bip001 Pelvis";
inline const std::string Spine = Pelvis + "/Bip001 Spine";
inline const std::string LThigh = Spine + "/Bip001 L Thigh";
inline const std::string LCalf = LThigh + "/Bip001 L Calf";
inline const std::string RThigh = Spine + "/Bip001 R Thigh";
inline const std::string RCalf = RThigh + "/Bip001 R Calf";
inline const std::string Spine1 = Spine + "/Bip001 Spine1";
inline const std::string Neck = Spine1 + "/Bip001 Neck";
inline const std::string Head = Neck + "/Bip001 Head";
inline const std::string LClavicle = Neck + "/Bip001 L Clavicle";
inline const std::string LUpperArm = LClavicle + "/Bip001 L UpperArm";
inline const std::string LForeArm = LUpperArm + "/Bip001 L Forearm";
inline const std::string LHand = LForeArm + "/Bip001 L Hand";
inline const std::string RClavicle = Neck + "/Bip001 R Clavicle";
inline const std::string RUpperArm = RClavicle + "/Bip001 R UpperArm";
inline const std::string RForeArm = RUpperArm + "/Bip001 R Forearm";
inline const std::string RHand = RForeArm + "/Bip001 R Hand";

inline constexpr float MAX_POWER = 999, MAX_RESISTANCE = 999, MAX_SPEED = 999, MAX_STAMINA = 999, MAX_HEALTH = 999;
inline constexpr float COEF_LOW_HEALTH = 0.8f;

/// The name of the action's clip; empty for a number that is no action.
std::string ClipName(Strategy code);

/// Whether the code lies from `first` to `last`, both included.
constexpr bool IsBetween(Strategy code, Strategy first, Strategy last) {
    return code >= first && code <= last;
}
/// Whether the code is one of those listed.
template <class... Codes>
constexpr bool IsOneOf(Strategy code, Codes... codes) {
    return ((code == codes) || ...);
}

/// Retractions, head reactions and the walk-in are of no type, and nothing is `HITTED`.
StrategyType GetStrategyType(Strategy code);
inline bool IsIdle(Strategy code) {
    return GetStrategyType(code) == StrategyType::IDLE;
}
inline bool IsAttack(Strategy code) {
    return GetStrategyType(code) == StrategyType::ATTACK;
}
inline bool IsBlock(Strategy code) {
    return GetStrategyType(code) == StrategyType::BLOCK;
}
inline bool IsBlockBroken(Strategy code) {
    return GetStrategyType(code) == StrategyType::BLOCK_BROKEN;
}
inline bool IsDodge(Strategy code) {
    return GetStrategyType(code) == StrategyType::DODGE;
}
inline bool IsKnockDown(Strategy code) {
    return GetStrategyType(code) == StrategyType::KNOCKDOWN;
}
inline bool IsWalk(Strategy code) {
    return GetStrategyType(code) == StrategyType::WALK;
}
inline bool IsHitted(Strategy code) {
    return GetStrategyType(code) == StrategyType::HITTED;
}
/// The four punches at the reflex bag.
bool IsGym(Strategy code);
/// Whether it is an attack with that hand.
bool IsLeft(Strategy code);
bool IsRight(Strategy code);

/// A punch to the body as its twin to the head; any other code as it is.
Strategy High(Strategy code);
/// The twin to the body of a punch to the head.
Strategy Low(Strategy highPunch);

/// How hard the punch hits. Whatever is no jab, hook or uppercut counts as a power punch.
float GetAttackCoef(Strategy code);

} // namespace Zembra::Korvan::BoxerUtils

namespace Zembra::Korvan {
using BoxerUtils::Strategy;
}

template <>
inline constexpr int Zembra::highestEnumValue<Zembra::Korvan::Strategy> =
    static_cast<int>(Zembra::Korvan::Strategy::ragepunch04_hited);
