#include "framework/CS/DelegateHelper.h"
#include "framework/Events/EventManager.h"
#include "framework/Inputs/Gestures/QuickTap.h"
#include "game/Animation/AnimationController.h"
#include "game/Boxer/PunchGestures.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Gym/GymExercise.h"
#include "game/UI/Handler/UIHandlerPausePanel.h"
#include "game/Utils/R.h"
#include "host/time/Time.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using enum GymExercise::SandbagReaction;

struct Punch {
    Strategy code;
    GymExercise::SandbagReaction reaction;
    const char* key;
};

constexpr Punch punches[] = {
    {attack_jab_left, leftJab, "A"},           {attack_jab_right, rightJab, "D"},
    {attack_hook_left, leftHook, "Z"},         {attack_hook_right, rightHook, "C"},
    {attack_uppercut_left, leftUppercut, "Q"}, {attack_uppercut_right, rightUppercut, "E"},
};

/// The markers and the squat's line stand still then, so input would be free points.
bool IsPaused() {
    return Time::Scale() <= GymPauseScale::squat;
}

} // namespace

/// Turns taps, swipes and keys into the reactions that the bags judge and the punches that the boxer throws. In the
/// squat taps and key presses feed the tap meter.
class GymInputController : public Component {
public:
    Ref<Sprite> squatProgress;
    Ref<QuickTap> quickTap;

    void Describe(Fields& fields) override { fields("squatProgress", squatProgress)("quickTap", quickTap); }

    void StartTap() { quickTap->StartTap(); }
    void StopTap() { quickTap->StopTap(); }

private:
    void OnStart() override {
        Init();
        Owner().GetOrAddComponent<TapRecognizer>()->tapped.Add({this, &GymInputController::OnTap});
        Owner().GetOrAddComponent<SwipeRecognizer>()->swiped.Add({this, &GymInputController::OnSwipe});
        StartTap();
    }

    /// Nobody hears the meter until the squat takes it over.
    void Init() {
        quickTap->Init();
        DelegateHelper::RemoveEvent(quickTap, &QuickTap::onFullScore);
        DelegateHelper::RemoveEvent(quickTap, &QuickTap::onEmptyScore);
        exerciseType = KorvanSceneParam::Get<KorvanGymSceneParam>(R::Scene::KorvanGym)->exerciseType;
    }

    void OnUpdate() override {
        if (exerciseType == ExerciseType::Squat) {
            // Any key is a finger on the meter, so that a desktop player drums with both hands.
            if (!IsPaused()) {
                for (int press = Input::KeyPresses(); press > 0; --press) quickTap->OnTap();
            }
            squatProgress->fillAmount = quickTap->Progress();
        }
        const auto released = std::ranges::find_if(punches, Input::KeyWentUp, &Punch::key);
        if (released != std::end(punches)) Throw(released->code);
    }

    void OnTap(const Gesture& tap) {
        if (exerciseType == ExerciseType::Squat && !IsPaused()) quickTap->OnTap();
        Throw(PunchGestures::OfTap(tap));
    }

    void OnSwipe(const SwipeGesture& swipe) { Throw(PunchGestures::OfSwipe(swipe)); }

    /// The heavy bag takes every punch, the reflex bag only jabs, and the squat none.
    void Throw(std::optional<Strategy> code) const {
        if (!code || IsPaused()) return;
        if (exerciseType == ExerciseType::Sandbag) {
            Post({.reaction = std::ranges::find(punches, *code, &Punch::code)->reaction}, *code);
        } else if (exerciseType == ExerciseType::ReflexBag && code == attack_jab_left) {
            Post({.reflexReaction = GymExercise::ReflexReaction::speedball_left_01}, speedball_left_01);
        } else if (exerciseType == ExerciseType::ReflexBag && code == attack_jab_right) {
            Post({.reflexReaction = GymExercise::ReflexReaction::speedball_right_01}, speedball_right_01);
        }
    }

    static void Post(const GymExercise::PlayerReaction& reaction, Strategy action) {
        EventManager::GetInstance().Post<GymExercise::PlayerReaction>(reaction);
        EventManager::GetInstance().Post<BoxerAnimEvent>(BoxerAnimEvent(action));
    }

    ExerciseType exerciseType = ExerciseType::Sandbag;
};

namespace {
const Registered<GymInputController> registered;
}

} // namespace Zembra::Korvan
