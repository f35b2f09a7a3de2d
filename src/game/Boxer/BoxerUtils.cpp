/*
 * Sorts action codes by their numbers: type, hand, height and strength all follow from where a
 * code lies in `Strategy`. Renumbering or inserting an enumerator can therefore change the answers
 * here.
 */
#include "game/Boxer/BoxerUtils.h"

#include "game/Data/GlobalHelper.h"

namespace Zembra::Korvan::BoxerUtils {
namespace {

using enum Strategy;

struct TypedRange {
    Strategy first, last;
    StrategyType type;
};
// Both ends belong to a range, and no two ranges overlap, so their order is free. The gap between
// the two attack ranges keeps the retractions, 107 to 110, from counting as punches.
constexpr TypedRange typedRanges[] = {
    {idle_stand, idle_ready, StrategyType::IDLE},
    {attack_jab_left, attack_uppercut_right, StrategyType::ATTACK},
    {attack_jab_left_down, attack_uppercut_right_down, StrategyType::ATTACK},
    {block_left, block_normal, StrategyType::BLOCK},
    {block_broken, block_broken_right, StrategyType::BLOCK_BROKEN},
    {dodge_left_01, dodge_right_03, StrategyType::DODGE},
    {knockdown_back, knockdown_right, StrategyType::KNOCKDOWN},
    {walk_back, walk_right, StrategyType::WALK},
};

// 121 - 101 = 20. It serves all six punches because both groups list them in the same order.
constexpr int lowOffset = static_cast<int>(attack_jab_left_down) - static_cast<int>(attack_jab_left);

} // namespace

std::string ClipName(Strategy code) {
    // The enumerator's spelling is the clip's name, so renaming one changes the clip that is
    // looked for.
    return EnumName(code);
}

StrategyType GetStrategyType(Strategy code) {
    for (const TypedRange& range : typedRanges) {
        if (IsBetween(code, range.first, range.last)) return range.type;
    }
    return StrategyType::NONE;
}

bool IsGym(Strategy code) {
    return IsBetween(code, speedball_left_01, speedball_right_02);
}

bool IsLeft(Strategy code) {
    return IsOneOf(High(code), attack_jab_left, attack_hook_left, attack_uppercut_left);
}

bool IsRight(Strategy code) {
    return IsAttack(code) && !IsLeft(code);
}

Strategy High(Strategy code) {
    const bool isLow = IsBetween(code, attack_jab_left_down, attack_uppercut_right_down);
    return isLow ? static_cast<Strategy>(static_cast<int>(code) - lowOffset) : code;
}

// The argument is not checked: 103 becomes 123, but a code that is no punch to the head becomes an
// unrelated number.
Strategy Low(Strategy highPunch) {
    return static_cast<Strategy>(static_cast<int>(highPunch) + lowOffset);
}

float GetAttackCoef(Strategy code) {
    const Strategy punch = High(code);
    if (IsOneOf(punch, attack_jab_left, attack_jab_right)) return GlobalHelper::AttackCoef_Jab;
    if (IsOneOf(punch, attack_hook_left, attack_hook_right)) return GlobalHelper::AttackCoef_Hook;
    if (IsOneOf(punch, attack_uppercut_left, attack_uppercut_right)) return GlobalHelper::AttackCoef_Uppercut;
    return GlobalHelper::AttackCoef_PowerPunch;
}

} // namespace Zembra::Korvan::BoxerUtils
