/*
 * Sets two boxers against each other once, when the component is created: each gets reset info,
 * the other as his opponent, and a movement component that points back to his controller.
 */
#include "game/Game/AIGameManager.h"

#include "game/Boxer/BoxerMovement.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {

const Registered<AIGameManager> registered;

void Enter(const Ref<BoxerController>& boxer, const Ref<BoxerController>& opponent, std::shared_ptr<BoxerInfo> info) {
    // Controller and initializer share this one object, so the reset reaches both.
    info->Reset();
    boxer->boxerInfo = info;
    boxer->opponent = opponent;
    boxer->Owner().GetOrAddComponent<BoxerMovement>()->boxerController = boxer;
    const Ref<InitializerBoxer> initializer = boxer->GetComponent<InitializerBoxer>();
    initializer->boxerInfo = std::move(info);
    initializer->Init();
}

} // namespace

void AIGameManager::OnCreate() {
    Enter(player1, player2, KorvanSqlite::GetInstance().GetPlayerInfo());
    Enter(player2, player1, KorvanSqlite::GetInstance().OutoFightOppent());
}

} // namespace Zembra::Korvan
