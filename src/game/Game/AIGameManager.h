#pragma once

#include "game/Boxer/BoxerController.h"

namespace Zembra::Korvan {

/// Puts the player's boxer and the last unlocked opponent into a ring without the bout's rules: no rounds, and nobody
/// goes down.
class AIGameManager : public Component {
public:
    Ref<BoxerController> player1, player2;

    void Describe(Fields& fields) override { fields("player1", player1)("player2", player2); }

private:
    void OnCreate() override;
};

} // namespace Zembra::Korvan
