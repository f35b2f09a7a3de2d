/*
 * Runs one visit to the gym, from setting the scene to the way out. OnCreate reads the chosen
 * exercise from the scene parameter, and its set-up method fills the station, on which the clock,
 * the start and the pause all depend. Two routines then run side by side, one changing the digits
 * and one starting the exercise. They count game time, so a first visit can stop the clock for an
 * instruction without losing the countdown. When the exercise reports that time is up, the closing
 * buttons appear, and the way out may pass by the note on the refill.
 */
#include "game/UI/Handler/UIHandlerGym.h"

#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Commands/GymCommands.h"
#include "game/Commands/PopupCommands.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Gym/gymtimescale.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "game/UI/Handler/UIHandlerPausePanel.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tweener.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerGym> registered;

/// Seconds of game time: the first digit, each later one, and from the set-up to the start.
constexpr float firstDigitSeconds = 1.6f;
constexpr float digitSeconds = 1;
// The digits are gone after 1.6 + 1 + 1 = 3.6 seconds, which leaves one second before the exercise
// starts. A change to either digit time has to keep that sum below this value.
constexpr float startDelay = 4.6f;

/// The model's fists have the size of gloves.
constexpr float bareFistScale = 0.72f;

/// Up to this count of trainings the way out leads past the note on the refill.
constexpr int mostTrainingsForGuide = 2;

struct Instruction {
    const char* doneKey; ///< The preference that is 0 until it has been seen.
    void (KorvanTutorialManager::*start)();
};

// Looked up with at(), which throws for a missing key, so each exercise needs an entry.
const std::map<ExerciseType, Instruction> instructions{
    {ExerciseType::Sandbag, {"T_gymSandbag", &KorvanTutorialManager::SandbagTutorial}},
    {ExerciseType::Squat, {"T_gymDeepSquat", &KorvanTutorialManager::DeepSquatTutorial}},
    {ExerciseType::ReflexBag, {"T_gymReflexBag", &KorvanTutorialManager::ReflexBagTutorial}},
};

void TakePose(SceneObject& object, const SceneObject& pose) {
    object.SetPosition(pose.Position());
    object.SetRotation(pose.Rotation());
}

// Takes the parts in the order in which the types are given, so in DeepSquat the joint goes before
// the body. A part that the bone lacks is skipped.
template <class... Part>
void DestroyParts(const SceneObject& bone) {
    for (const Ref<Component>& part : {Ref<Component>(bone.GetComponent<Part>())...}) {
        if (part) part->Destroy();
    }
}

void Leave() {
    // A pause or an instruction may have left another time scale, which must not follow the player
    // out of the gym.
    Time::SetScale(1);
    Commander::GetInstance().Execute<GymNext>();
}

void OnDoneButton() {
    auto& trainings = KorvanAchievement::GetInstance().dailyTraining;
    // At 1 or 2 trainings the note is shown and the count goes up by one; at 3 the button leaves
    // at once. After the note, closing it is what leads to Leave.
    if (trainings > mostTrainingsForGuide) return Leave();
    Commander::GetInstance().Execute<NotificationGuideShow>(true);
    trainings += 1;
}

} // namespace

void UIHandlerGym::Describe(Fields& fields) {
    fields("gymSandbag", gymSandbag)("gymSquat", gymSquat)("gymReflexbag", gymReflexbag);
    fields("player", player)("playerCamera", playerCamera);
    fields("playerSandBag", playerSandBag)("playerReflexBag", playerReflexBag)("playerSquat", playerSquat);
    fields("cameraSandBag", cameraSandBag)("cameraReflexBag", cameraReflexBag)("cameraSquat", cameraSquat);
    fields("dumbbell", dumbbell)("sandbag", sandbag)("reflexbag", reflexbag)("gloves", gloves)("handwrap", handwrap);
    fields("LupperArm", LupperArm)("Lforearm", Lforearm)("RupperArm", RupperArm)("Rforearm", Rforearm);
    fields("time", time);
}

void UIHandlerGym::OnCreate() {
    UIHandler::OnCreate();
    EventManager::GetInstance().Register<GymExercise::ReactionResult>({this, &UIHandlerGym::OnReactionResult});
    // Must be known before the switch below, which fills the station from it.
    exerciseType = KorvanSceneParam::Get<KorvanGymSceneParam>(R::Scene::KorvanGym)->exerciseType;
    Dev::Log::D(EnumName(exerciseType));
    switch (exerciseType) {
    case ExerciseType::Sandbag: Sandbag(); break;
    case ExerciseType::Squat: DeepSquat(); break;
    case ExerciseType::ReflexBag: ReflexBag(); break;
    }
    if (Prefs::GetInt(instructions.at(exerciseType).doneKey) == 0) {
        // Time stops only after the set-up, with both countdown routines already waiting. They go
        // on from there when the instruction sets time running.
        Time::SetScale(0);
        Instruct();
    }
    Commander::GetInstance().Execute<NotificationGuideShow>(false);
}

void UIHandlerGym::SetUp(Station chosen) {
    // Stored first, because the rest of this method and both routines read it.
    station = std::move(chosen);
    StartRoutine(CountDown());
    StartRoutine(StartAfterCountDown());
    uiSwitcher->Show("deepsquat1panel");
    HideUtils();
    for (const Ref<SceneObject>& prop : {dumbbell, sandbag, reflexbag})
        prop->SetActiveRecursively(prop == station.prop);
    TakePose(*player, *station.playerPose);
    TakePose(*playerCamera, *station.cameraPose);

    // The squat shows the hand wraps and the bags show the gloves, never both.
    const bool isSquat = station.exercise == gymSquat;
    gloves->SetEnabled(!isSquat);
    handwrap->SetEnabled(isSquat);
}

void UIHandlerGym::HideSquat() {
    uiSwitcher->HidePopup(R::SceneObject::deeppanel03);
}

void UIHandlerGym::HideUtils() {
    for (const char* popup : {"good", R::SceneObject::timeup, "perfect", "notgood", "miss"}) {
        uiSwitcher->HidePopup(popup);
    }
}

void UIHandlerGym::SetUpBag(Station chosen) {
    SetUp(std::move(chosen));
    HideSquat();
    // Follows SetUp, which has already put the boxer in his place.
    BoxerAnimationHelper::DoAction(*player, Strategy::idle_normal);
}

void UIHandlerGym::Sandbag() {
    SetUpBag({gymSandbag, sandbag, playerSandBag, cameraSandBag, GymPauseScale::sandbag});
}

void UIHandlerGym::ReflexBag() {
    SetUpBag({gymReflexbag, reflexbag, playerReflexBag, cameraReflexBag, GymPauseScale::reflexBag});
}

void UIHandlerGym::DeepSquat() {
    SetUp({gymSquat, dumbbell, playerSquat, cameraSquat, GymPauseScale::squat});
    uiSwitcher->Hide(R::SceneObject::exercisepanel);
    // At once: a first visit stops time here, and he would stand with the barbell but not hold it.
    BoxerAnimationHelper::DoAction(*player, Strategy::weighttraining_02, 0);
    for (const Ref<SceneObject>& bone : {LupperArm, Lforearm, RupperArm, Rforearm}) {
        // Only the squat takes these parts off the arms; the bag exercises leave them on.
        DestroyParts<Joint, CapsuleCollider, RigidBody>(*bone);
    }
    for (const char* hand : {"Bip001 L Hand", "Bip001 R Hand"}) {
        player->FindDescendant(hand)->SetLocalScale(Vec3(bareFistScale));
    }
}

void UIHandlerGym::Instruct() const {
    const Instruction& instruction = instructions.at(exerciseType);
    // Set to 0 also when the player asks for the instruction again, so a visit that starts while
    // it is still 0 shows it once more.
    Prefs::SetInt(instruction.doneKey, 0);
    (KorvanTutorialManager::GetInstance().*instruction.start)();
}

Routine UIHandlerGym::CountDown() {
    co_await Wait(firstDigitSeconds);
    const Ref<Sprite> digit = SceneObjectPool::GetInstance().FindComponent<Sprite>("time_num");
    // The loop covers the two later digits; the first is on screen during the wait above.
    for (const char* sprite : {"03_02", "03_01"}) {
        digit->SetSpriteName(sprite);
        digit->GetComponent<Tweener>()->Play();
        co_await Wait(digitSeconds);
    }
    digit->Owner().SetActive(false);
}

Routine UIHandlerGym::StartAfterCountDown() {
    co_await Wait(startDelay);
    // Enabled before it is started, and not earlier, so the exercise does not run during the
    // countdown.
    station.exercise->Enable(true);
    station.exercise->StartExercise();
}

void UIHandlerGym::OnUpdate() {
    // The station was filled in OnCreate, so there is an exercise to ask from the first frame on.
    time->text = station.exercise->CurrentTime();
}

void UIHandlerGym::OnReactionResult(const GymExercise::ReactionResult& result) {
    // The verdicts on single moves arrive by the same event and are passed over here.
    if (result.state == GymExercise::ReactionResult::State::TimeUp) Done();
}

void UIHandlerGym::Done() {
    Dev::Log::D("Done");
    uiSwitcher->ShowPopup("btnpanel01");
    for (const char* name : {"deeppanel01", "deeppanel02"}) {
        SceneObjectPool::GetInstance().Find(name)->SetActiveRecursively(false);
    }
}

bool UIHandlerGym::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == "gym_btn") {
        OnDoneButton();
    } else if (name == R::SceneObject::pause01) {
        // The scale differs by exercise, and the pause panel's handler recognises the exercise by
        // it.
        Time::SetScale(station.pauseScale);
    } else if (name == "btngymTu") {
        HostLog::Write("提示");
        Instruct();
        // Begins after the instruction has been started, with the pause scale of the current
        // exercise.
        gymtimescale::Getinstence(station.pauseScale, true).begin();
    } else if (name == R::SceneObject::close_notificationguide || name == "btn_notificationguide") {
        // Both ways of closing the note lead out of the gym, so the note is hidden first.
        Commander::GetInstance().Execute<NotificationGuideShow>(false);
        Leave();
    } else {
        return false;
    }
    return true;
}

} // namespace Zembra::Korvan
