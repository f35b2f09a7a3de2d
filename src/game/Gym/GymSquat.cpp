/*
 * Runs a tap meter against a rising line. Each frame the base moves the line while the clock runs,
 * and then the bar, the line's marker and the boxer's pose are refreshed from the meter. Check
 * judges the filling, either when the line arrives or when the meter reports that it is full.
 */
#include "game/Gym/GymSquat.h"

#include "framework/CS/DelegateHelper.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Data/GlobalHelper.h"
#include "game/Utils/R.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

using namespace GlobalHelper;

const Registered<GymSquat> registered;

/// He lifts from this filling of the bar on.
constexpr float liftingShare = 0.3f;

} // namespace

void GymSquat::Describe(Fields& fields) {
    fields("targetProgressUI", targetProgressUI)("squatProgress", squatProgress)("quickTap", quickTap)("boxer", boxer);
}

// The sound manager is looked up at each use: the one of the moment may give way to the one that a scene brings.
void GymSquat::OnStart() {
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_breath);
}

void GymSquat::OnDestroy() {
    if (const Ref<SoundManager> sounds = SoundManager::Existing().As<SoundManager>()) {
        sounds->StopEffect(R::Sound::fx_breath);
    }
}

void GymSquat::Init() {
    GymExercise::Init();
    totalTime = DSTime;
    quickTap->Init();
    quickTap->increaseScoreStep = DSTapInc;
    quickTap->decreaseScoreStep = DSBarDecPerSec;
    quickTap->decreaseTimeStep = 1;
    // Old handlers go before the new ones are added, so that enabling again does not judge a full
    // bar twice.
    DelegateHelper::RemoveEvent(quickTap, &QuickTap::onEmptyScore);
    DelegateHelper::RemoveEvent(quickTap, &QuickTap::onFullScore);
    quickTap->onFullScore.Add({this, &GymSquat::OnFullScore});
    quickTap->onEmptyScore.Add({this, &GymSquat::OnEmptyScore});
}

void GymSquat::StartExercise() {
    GymExercise::StartExercise();
    quickTap->SetEnabled(true);
    StartTap();
}

void GymSquat::OnUpdate() {
    // The base goes first, so that the line is drawn where this frame has moved it.
    GymExercise::OnUpdate();
    UpdateProgress();
    UpdateAnimation();
}

void GymSquat::UpdateExercise() {
    // The line gains speed with the clock up to a maximum. Dividing by DSBarMax turns bar units
    // into a share: at 20 units a second and a bar of 100, a frame of 0.02 s adds 0.004.
    const float speed = std::min(DSLineIncPerSecMin + timer->totalTime * DSLineVIncPerSec, DSLineIncPerSecMax);
    targetProgress += Time::Delta() * speed / DSBarMax;
    if (targetProgress >= 1) Check();
}

void GymSquat::Check() {
    const float filling = quickTap->Progress();
    if (filling >= DSPerfectPercent) {
        PostResult(State::Perfect, DSPerfectGridInc);
    } else if (filling >= DSGoodPercent) {
        PostResult(State::Good, DSGoodGridInc);
    } else {
        PostResult(State::NotGood);
    }
    isScored = true;
    targetProgress = 0;
    quickTap->targetScore = 0;
}

void GymSquat::OnFullScore() {
    if (isScored) return;
    // Check reads the meter's filling, so it has to run before the meter is initialised again.
    Check();
    quickTap->Init();
}

void GymSquat::UpdateProgress() {
    const float filling = quickTap->Progress();
    squatProgress->fillAmount = filling;
    targetProgressUI->relativeOffset.y = targetProgress;
    cannot = filling < liftingShare;
    // Sinking below the perfect mark is what lets a full bar score again.
    if (filling < DSPerfectPercent) isScored = false;
}

void GymSquat::UpdateAnimation() {
    BoxerAnimationHelper::DoAction(*boxer, cannot ? Strategy::weighttraining_02 : Strategy::weighttraining_01);
}

void GymSquat::FinishExercise() {
    // Forces the pose for a low bar, whatever the filling was at the end.
    cannot = true;
    UpdateAnimation();
    SoundManager::GetInstance().StopEffect(R::Sound::fx_breath);
}

void GymSquat::OnTimeUp() {
    GymExercise::OnTimeUp();
    StopTap();
}

} // namespace Zembra::Korvan
