#pragma once

/// The button of a list row whose thing is bought once and then put on.
namespace Zembra::Korvan::OwnershipButton {

/// Its sprite: "Equipped", or the blank one for equipping or for buying.
constexpr const char* Face(bool equipped, bool owned) {
    if (equipped) return "UI/Public_02.equipped_01";
    return owned ? "UI/Public_03.button_09_9@37,17,134,30" : "UI/Public_02.button_10_9@48,18,131,35";
}

} // namespace Zembra::Korvan::OwnershipButton
