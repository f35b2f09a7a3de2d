/*
 * Ties an exercise to a timer and passes frames and punches on to the derived class. Enable(true)
 * runs Init, which subscribes to the timer and to the punches. Updates and judgements then pass
 * their Need questions first, and the end of the time disables the component again.
 */
#include "game/Gym/GymExercise.h"

#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Utils/StringUtils.h"

namespace Zembra::Korvan {

void GymExercise::Enable(bool enable) {
    SetEnabled(enable);
    if (enable) Init();
}

void GymExercise::Init() {
    const Ref<Timer> earlier = std::exchange(timer, &Timer::GetInstance(Types::ShortName(typeid(*this))));
    // Init runs at every enabling, so the handler is added only when the timer is a different one;
    // otherwise one end could be handled repeatedly.
    if (timer != earlier) timer->onTimeUp.Add({this, &GymExercise::OnTimeUp});
    EventManager::GetInstance().Register<PlayerReaction>({this, &GymExercise::OnPlayerReaction});
}

void GymExercise::StartExercise() {
    if (timer) timer->StartTimer(totalTime);
}

void GymExercise::Clock(void (Timer::*operation)()) {
    if (timer) ((*timer).*operation)();
}

std::string GymExercise::CurrentTime() const {
    return timer ? StringUtils::ToMinutesCountDown(timer->targetTime, timer->totalTime) : "00:00";
}

void GymExercise::OnUpdate() {
    if (NeedUpdate()) UpdateExercise();
}

void GymExercise::OnPlayerReaction(const PlayerReaction& reaction) {
    if (NeedJudge()) JudgeReaction(reaction);
}

void GymExercise::OnTimeUp() {
    FinishExercise();
    PostResult(State::TimeUp);
    KorvanAchievement::GetInstance().dailyTraining += 1;
    Enable(false);
}

void GymExercise::PostResult(State state, float upgrade) {
    EventManager::GetInstance().Post<ReactionResult>({{}, state, upgrade});
}

bool GymExercise::IsLeft(SandbagReaction reaction) {
    using enum SandbagReaction;
    return reaction == leftJab || reaction == leftHook || reaction == leftUppercut;
}

} // namespace Zembra::Korvan
