#pragma once

#include "framework/Events/IEvent.h"
#include "framework/Times/Timer.h"
#include "game/Gym/ExerciseType.h"

namespace Zembra::Korvan {

/// Base of the timed exercises: it keeps the clock, hands the player's reactions to the exercise while that runs, and
/// ends with a `TimeUp` result. A scene places it disabled, and starts it by `Enable(true)` and `StartExercise`.
class GymExercise : public Component {
public:
    using ExerciseType = Korvan::ExerciseType;
    enum class SandbagReaction { leftJab, rightJab, leftHook, rightHook, leftUppercut, rightUppercut };
    enum class ReflexReaction { speedball_left_01, speedball_right_01 };

    /// A punch of the player's. Only the field of the running exercise has a meaning.
    struct PlayerReaction : IEvent {
        SandbagReaction reaction = SandbagReaction::leftJab;
        ReflexReaction reflexReaction = ReflexReaction::speedball_left_01;
    };

    /// A judgement, or the end.
    struct ReactionResult : IEvent {
        enum class State { Perfect, Good, NotGood, Miss, TimeUp };

        State state = State::Miss;
        float upgrade = 0; ///< Points for the training bar.
    };

    /// Base of the bags' markers.
    struct ExerciseItem {};

    /// Enabling initialises the exercise afresh.
    void Enable(bool enable);

    virtual void StartExercise();
    /// These four do nothing before it has been enabled.
    void StopExercise() { Clock(&Timer::Stop); }
    void PauseExercise() { Clock(&Timer::Pause); }
    void ContinueExercise() { Clock(&Timer::Continue); }
    void ToggleExercise() { Clock(&Timer::Toggle); }

    /// The time left, as "00:18"; "00:00" before it has been enabled.
    std::string CurrentTime() const;

protected:
    using State = ReactionResult::State;

    /// An override calls these three.
    virtual void Init();
    void OnUpdate() override;
    virtual void OnTimeUp();

    /// Each of these three steps runs only when its question is answered with true.
    virtual bool NeedGenerate() const { return true; }
    virtual void GenerateExercise() {}
    virtual bool NeedJudge() const { return IsRunning(); }
    virtual void JudgeReaction(const PlayerReaction&) {}
    virtual bool NeedUpdate() const { return IsRunning(); }
    virtual void UpdateExercise() {}
    /// Runs ahead of the `TimeUp` result.
    virtual void FinishExercise() {}

    static void PostResult(State state, float upgrade = 0);
    static bool IsLeft(SandbagReaction reaction);
    static bool IsLeft(ReflexReaction reaction) { return reaction == ReflexReaction::speedball_left_01; }

    float totalTime = 30.1f; ///< Its length in seconds.
    Ref<Timer> timer;        ///< Absent until `Init`.

private:
    void OnPlayerReaction(const PlayerReaction& reaction);
    bool IsRunning() const { return timer && timer->isRunning; }
    void Clock(void (Timer::*operation)());
};

} // namespace Zembra::Korvan
