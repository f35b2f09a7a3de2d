#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/Games/GameInterfaces.h"
#include "game/Boxer/BoxerUtils.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

class BoxerController;

enum class GameState { ShowTime, Playing, Pause, Recover, Rest, Over };

/// What the components of one bout share. `GameManager` writes it.
class KorvanGameInfo : public SceneSingleton<KorvanGameInfo>, public IGameInfo {
public:
    static constexpr const char* holderName = R::SceneObject::_Game;

    GameState gameState = GameState::ShowTime;
    int playerIndex = 0;   ///< The side that the player controls, 1 or 2; 0 until the bout is set up.
    int opponentIndex = 0; ///< The other side; it stays 0 in the tutorial.
    Ref<BoxerController> player1BoxerController, player2BoxerController;

    /// Those of the last `BoxerEvent`.
    Ref<BoxerController> aggressor, defender;
    Strategy strategy = Strategy::idle_stand;

    /// During a knock-down: the boxer who is down, and the other one.
    Ref<BoxerController> recover, waiter;
};

} // namespace Zembra::Korvan
