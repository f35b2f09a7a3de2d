#pragma once

#include "framework/Games/GameInterfaces.h"
#include "framework/Times/Timer.h"
#include "game/Game/Agenda.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

struct GameEvent;

/// The round clock, which runs only while the round is being fought, and the owner of the bout's slow motion.
/// It must be on an object that stays active.
class GameTimer : public Component, public IGameTime {
public:
    /// The object whose `Timer` holds the time fought in this round.
    static constexpr const char* timerName = "_TimerGame";
    static constexpr float timeScaleNormal = 1;
    static constexpr float timeScaleSlowdown = 0.4f;

    Ref<Label> timeLabel;

    void Describe(Fields& fields) override { fields("timeLabel", timeLabel); }

    void GameTimeStart() override;
    /// Also ends slow motion.
    void GameTimeStop() override;
    void GameTimePause() override { timer->Pause(); }
    void GameTimeContinue() override { timer->Continue(); }
    void GameTimeUp() override;
    void GameTimeUpdate() override;

    /// These three leave a paused game paused.
    static void TimeScale(float scale);
    static void TimeSlow() { TimeScale(timeScaleSlowdown); }
    static void TimeNormal() { TimeScale(timeScaleNormal); }

private:
    void OnCreate() override;
    void OnUpdate() override { GameTimeUpdate(); }
    void OnDestroy() override;
    void OnGameEvent(const GameEvent& event);

    Ref<Timer> timer;
    float roundTime = 0;
    bool isFighting = false; ///< A round is on and nobody is down: the clock runs unless the game is paused.
    bool hasRunOut = false;  ///< The timer rewinds at the bell, but the label stays at zero.
    Agenda agenda;
};

} // namespace Zembra::Korvan
