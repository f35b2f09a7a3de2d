#pragma once

#include "game/Game/RagePunchs/RagePunchHandler.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

struct GameEvent;

/// Shows that a boxer's rage is full, and turns it into his rage punch when he asks and the fight allows it.
/// It lives on "_Game", and must start after `GameManager`.
class RagePunchController : public Component {
public:
    Ref<SceneObject> player1Rage, player2Rage;         ///< The indicators, which turn while that side's rage is on.
    bool player1RageOn = false, player2RageOn = false; ///< That side's rage is full and not yet spent.

    void Describe(Fields& fields) override { fields("player1Rage", player1Rage)("player2Rage", player2Rage); }

    /// Switches both sides' rage off.
    void NextRoundRagePunch() { player1RageOn = player2RageOn = false; }

private:
    struct Side {
        Ref<BoxerController> boxer;
        std::shared_ptr<RagePunchs::RagePunchHandler> ragePunch; ///< Null when his row names none.
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnGameEvent(const GameEvent& event);
    void SwitchOn(int index);
    bool MayFire(const Side& side) const;
    void Fire(int index);
    Side& SideOf(int index) { return index == 1 ? side1 : side2; }
    bool& RageOn(int index) { return index == 1 ? player1RageOn : player2RageOn; }

    Side side1, side2;
};

} // namespace Zembra::Korvan
