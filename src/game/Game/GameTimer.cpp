/*
 * Turns game events into starts, pauses and stops of a shared `Timer`, and writes the time left to
 * the label every frame. When the timer runs out, it calls back here and the news goes out as
 * `GameTimeUp`. `isFighting` decides whether the end of a pause may restart the clock.
 */
#include "game/Game/GameTimer.h"

#include "framework/CS/DelegateHelper.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "framework/Games/GameTimeHelper.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Utils/StringUtils.h"

namespace Zembra::Korvan {
namespace {

const Registered<GameTimer> registered;

constexpr float defaultRoundTime = 60;

} // namespace

void GameTimer::GameTimeStart() {
    Dev::Log::D("GameTimeStart:", roundTime);
    isFighting = true;
    timer->StartTimer(roundTime);
}

void GameTimer::GameTimeStop() {
    isFighting = false;
    timer->Stop();
    TimeNormal();
}

void GameTimer::GameTimeUp() {
    hasRunOut = true;
    GameEvent::Post(GameEvent::GameTimeUp);
}

void GameTimer::GameTimeUpdate() {
    // With a target of 60 and 45 fought, the label counts 15 left; after the bell the full target
    // is passed, which leaves 0.
    const float fought = hasRunOut ? timer->targetTime : timer->totalTime;
    if (timeLabel) timeLabel->text = StringUtils::ToMinutesCountDown(timer->targetTime, fought);
}

void GameTimer::TimeScale(float scale) {
    GameTimeHelper::TimeScale(scale);
}

void GameTimer::OnCreate() {
    const float stored = KorvanPref::GetInstance().roundTime;
    // A stored 0 counts as not set, and gives 60.
    roundTime = stored == 0 ? defaultRoundTime : stored;

    timer = &Timer::GetInstance(timerName);
    timer->targetTime = roundTime;
    // The timer is fetched by name and may still carry an earlier handler; left there, it would be
    // called along with the new one.
    DelegateHelper::RemoveEvent(timer, &Timer::onTimeUp);
    timer->onTimeUp.Add({this, &GameTimer::GameTimeUp});
    EventManager::GetInstance().Register<GameEvent>({this, &GameTimer::OnGameEvent});
}

void GameTimer::OnDestroy() {
    // The time scale outlives the scene; neither its pause nor its slow motion may.
    Time::SetScale(timeScaleNormal);
}

// A knock-down clears `isFighting` before it pauses, so pausing and continuing the game during the
// count leaves the clock standing until the recovery succeeds.
void GameTimer::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::KnockDown:
    case GameEvent::RecoverPrepare:
    case GameEvent::RecoverStart: isFighting = false; [[fallthrough]];
    case GameEvent::GamePause: return GameTimePause();
    case GameEvent::RecoverSuccess:
    case GameEvent::RecoverSuccessBefore3: isFighting = true; [[fallthrough]];
    case GameEvent::GameContinue:
        if (isFighting) GameTimeContinue();
        return;
    case GameEvent::GameStart:
    case GameEvent::GameOver:
    // Drops a clock start still waiting from `RoundStart`, which would otherwise run into a replay
    // or a rest.
    case GameEvent::GameRest: agenda.Clear(); return GameTimeStop();
    case GameEvent::RoundStart:
        hasRunOut = false;
        return agenda.After(GameManager::TIME_STARTROUND, [this] { GameTimeStart(); });
    case GameEvent::TimeSlow: return TimeSlow();
    case GameEvent::TimeNormal: return TimeNormal();
    default: return;
    }
}

} // namespace Zembra::Korvan
