/*
 * Keeps a rage flag and a rage punch handler for each side, and drives both from game events. A
 * full rage raises the flag and shows it on the screen; a request to punch is carried out only if
 * the flag is up and `MayFire` agrees. Firing spends the anger, runs the handler and posts the
 * event that lowers the flag again. The boxers are read from `KorvanGameInfo` at the start, so
 * they must be there by then.
 */
#include "game/Game/RagePunchController.h"

#include "framework/Devs/Dev.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/GameEvent.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/RagePunchs/RagePunchTiming.h"
#include "game/Hud/BoutScripts.h"
#include "game/Hud/PlayingCommands.h"

namespace Zembra::Korvan {
namespace {

using RagePunchs::RagePunchHandler;

const Registered<RagePunchController> registered;

// The class is found by name: a row whose `PowerPunch` is `RagePunch_2` gets the handler of that
// name. A name without a registered class throws.
std::shared_ptr<RagePunchHandler> CreateRagePunch(const Ref<BoxerController>& boxer) {
    const Boxer& row = *boxer->boxerInfo->boxer;
    auto handler = Types::Create<RagePunchHandler>("Zembra.Korvan.RagePunchs." + row.PowerPunch);
    if (!handler) throw ContentError(row.Name + " has the unknown rage punch \"" + row.PowerPunch + "\"");
    handler->ragePunch = KorvanSqlite::GetInstance().GetRagePunch(row);
    handler->boxerController = boxer;
    return handler;
}

} // namespace

void RagePunchController::OnStart() {
    EventManager::GetInstance().Register<GameEvent>({this, &RagePunchController::OnGameEvent});
    side1.boxer = KorvanGameInfo::GetInstance().player1BoxerController;
    side2.boxer = KorvanGameInfo::GetInstance().player2BoxerController;
    for (Side* side : {&side1, &side2}) {
        // A side whose handler could not be made keeps a null `ragePunch`, and `MayFire` turns it
        // down.
        Guard("making a rage punch", [&] { side->ragePunch = CreateRagePunch(side->boxer); });
    }
}

void RagePunchController::OnUpdate() {
    if (player1RageOn) fireSpin::Spin(*player1Rage);
    if (player2RageOn) fireSpin::Spin(*player2Rage);
}

void RagePunchController::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::PlayerRagePunchOn: return SwitchOn(event.playerIndex);
    case GameEvent::PlayerRagePunchStart: {
        const int index = event.playerIndex == KorvanGameInfo::GetInstance().playerIndex ? 1 : 2;
        if (RageOn(index) && MayFire(SideOf(index))) Fire(index);
        return;
    }
    case GameEvent::PlayerRagePunchOff: RageOn(event.playerIndex) = false; return;
    case GameEvent::NextRoundRagePunch: return NextRoundRagePunch();
    default: return;
    }
}

void RagePunchController::SwitchOn(int index) {
    // Raising the flag and testing its old value are one step, so a repeated event shows the
    // indicator only once.
    if ((index != 1 && index != 2) || std::exchange(RageOn(index), true)) return;
    Commander& commander = Commander::GetInstance();
    index == 1 ? commander.Execute<PlayingRage1On>() : commander.Execute<PlayingRage2On>();
}

// He must have a handler, be enabled and not be dizzy, and the other must not be in a rage punch
// himself. A clinch, a recovery or a closed `ragepunchtime` also refuses.
bool RagePunchController::MayFire(const Side& side) const {
    const BoxerController& boxer = *side.boxer;
    return side.ragePunch && boxer.isEnable && !boxer.dizzing && !boxer.opponent->ragePunching &&
           !GetComponent<BoxerClinch>()->started && !GetComponent<BoxerRecover>()->willrecover &&
           GetComponent<ragepunchtime>()->canragepunch;
}

void RagePunchController::Fire(int index) {
    Dev::Log::D("Player", index, "RagePunchStart");
    BoxerController& boxer = *SideOf(index).boxer;
    Commander& commander = Commander::GetInstance();
    // The anger is spent at the start, so a combination that is broken off later does not give it
    // back.
    boxer.boxerInfo->SetAnger(0);
    commander.Execute<PlayingRageLabel>();
    if (index == 1) KorvanAchievement::GetInstance().ragePunchUse += 1;

    // Both boxers drop what they are doing before the combination begins, and the opponent is left
    // idle to receive it.
    BoxerAnimationHelper::StopAction(boxer.opponent->Owner());
    boxer.opponent->idle();
    BoxerAnimationHelper::StopAction(boxer.Owner());
    SideOf(index).ragePunch->DoRagePunch();

    // Lowers the flag through `OnGameEvent`, so another request is refused until the rage is
    // announced again.
    GameEvent::Post(GameEvent::PlayerRagePunchOff, index);
    index == 1 ? commander.Execute<PlayingRage1Off>() : commander.Execute<PlayingRage2Off>();
}

} // namespace Zembra::Korvan
