/*
 * Reads the live bout objects at each call and keeps no state: a rage punch of either boxer is
 * enough, and otherwise a recovery that is due or has started decides.
 */
#include "game/Hud/BigMoments.h"

#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Game/KorvanGameInfo.h"

namespace Zembra::Korvan {

bool IsBigMomentRunning() {
    const Ref<KorvanGameInfo> game = KorvanGameInfo::Existing();
    if (!game) return false;
    for (const Ref<BoxerController>& boxer : {game->player1BoxerController, game->player2BoxerController}) {
        if (boxer && boxer->ragePunching) return true;
    }
    const Ref<BoxerRecover> recover = BoxerRecover::Existing();
    return recover && (recover->willrecover || recover->started);
}

} // namespace Zembra::Korvan
