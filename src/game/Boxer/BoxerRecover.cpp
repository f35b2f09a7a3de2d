/*
 * Runs the staging of a knock-down count from game events. `RecoverPrepare` places both boxers and
 * starts a routine, which waits, lifts the black and posts `RecoverStart`; that event comes back
 * to `OnGameEvent` and sets `started`. From then on `OnUpdate` turns `progress` into the fallen
 * boxer's pose, until an outcome event, a new game or a full bar calls `Finish`.
 */
#include "game/Boxer/BoxerRecover.h"

#include "framework/Devs/Dev.h"
#include "framework/Events/Commander.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/GameManager.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Hud/PlayingCommands.h"

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using BoxerAnimationHelper::DoAction;

const Registered<BoxerRecover> registered;

constexpr Vec3 waiterResumePosition{1.05f, 1.05f, 0.86f};

/// Seconds of cross-fade.
constexpr float sinkFade = 0.45f, riseFade = 0.8f, straightenFade = 0.3f;

// Looked up on each call, so it follows whoever `KorvanGameInfo` names at that moment. `recover`
// must be set before a count is prepared, as must `waiter` for the function below.
SceneObject& Fallen() {
    return KorvanGameInfo::GetInstance().recover->Owner();
}

SceneObject& Waiter() {
    return KorvanGameInfo::GetInstance().waiter->Owner();
}

} // namespace

void BoxerRecover::Describe(Fields& fields) {
    fields("recoverUI", recoverUI)("recover_01", recover_01)("recover_02", recover_02)("recover_03", recover_03);
    fields("recover_04", recover_04)("recoverPosition", recoverPosition)("waiterPosition", waiterPosition);
}

void BoxerRecover::OnCreate() {
    SceneSingleton::OnCreate();
    EventManager::GetInstance().Register<GameEvent>({this, &BoxerRecover::OnGameEvent});
    if (recoverUI) recoverUI->SetActiveRecursively(false);
}

void BoxerRecover::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::RecoverPrepare: return RecoverPrepare(event.playerIndex);
    case GameEvent::RecoverStart: started = true; return;
    case GameEvent::RecoverSuccess:
    case GameEvent::RecoverSuccessBefore3:
        EnablePauseButton(true);
        DoAction(Waiter(), idle_normal);
        RecoverOver();
        return Finish();
    // After a failed count nobody is moved, unlike after a success, where `RecoverOver` sets both
    // positions.
    case GameEvent::RecoverFailed: DoAction(Waiter(), idle_normal); return Finish();
    case GameEvent::RecoverGuideSuccess: return Finish();
    // A count may still be waiting in `StartCount`. Without the stop it would post `RecoverStart`
    // into the new game.
    case GameEvent::GameStart: StopRoutines(); return Finish();
    default: return;
    }
}

void BoxerRecover::RecoverPrepare(int playerIndex) {
    Dev::Log::D("RecoverPrepare");
    Commander::GetInstance().Execute<BlackFadeIn>(true);
    Fallen().SetPosition(recoverPosition);
    Waiter().SetPosition(waiterPosition);
    DoAction(Waiter(), idle_stand);
    StartRoutine(StartCount(playerIndex));
}

Routine BoxerRecover::StartCount(int playerIndex) {
    co_await Wait(GameManager::TIME_RECOVER_PREPARE);
    Commander::GetInstance().Execute<BlackFadeIn>(false);
    GameEvent::Post(GameEvent::RecoverStart, playerIndex);
}

// The pose depends on the present `progress` alone, so a bar that drops from 0.6 to 0.4 takes him
// back from `clinch_recover_02` to `clinch_recover_01`. With the default limits, a value between
// 0.9 and 1 matches no branch, and the last action asked for stands.
void BoxerRecover::OnUpdate() {
    if (!started) return;
    if (progress <= 0) {
        // He lies back, and goes on following the bar: every count starts empty, and the taps are to raise him.
        DoAction(Fallen(), clinch_recover_00, sinkFade);
    } else if (progress <= recover_01) {
        DoAction(Fallen(), clinch_recover_01, riseFade);
    } else if (progress <= recover_02) {
        DoAction(Fallen(), clinch_recover_02, riseFade);
    } else if (progress <= recover_03) {
        DoAction(Fallen(), clinch_recover_04, straightenFade);
    } else if (progress >= 1) {
        DoAction(Fallen(), idle_normal, riseFade);
        Finish();
    }
}

void BoxerRecover::RecoverOver() {
    Dev::Log::D("RecoverOver");
    Fallen().SetPosition(recoverPosition);
    // With the default positions this brings the waiter from about 2.12 to about 1.36 from the
    // fallen boxer.
    Waiter().SetPosition(waiterResumePosition);
}

} // namespace Zembra::Korvan
