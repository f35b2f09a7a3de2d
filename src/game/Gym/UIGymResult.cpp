/*
 * Adds up the points of a gym exercise, shows each judgement as a pop-up with a sound, and turns
 * full bars into attribute points when the time is up. Creation reads the exercise type from the
 * scene parameter and the carried points from the preferences. From then on the reaction events
 * drive it, and the one with `TimeUp` leads to `GymDone`, which writes the player and the
 * preference. All of these steps share `upgradeCurrent`, so a reaction's points have to be added
 * before the gains are stored.
 */
#include "game/Gym/UIGymResult.h"

#include "framework/Async/Handler.h"
#include "framework/CS/Invariant.h"
#include "framework/Events/EventManager.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"
#include "host/time/Time.h"
#include "host/ui/Tweener.h"

namespace Zembra::Korvan {
namespace {

using State = GymExercise::ReactionResult::State;

const Registered<UIGymResult> registered;

constexpr float verdictSeconds = 0.5f;
constexpr float stopDelay = 1.5f;
/// Behind the shade of the closing pop-up, where it takes no press.
constexpr int retiredDepth = -20;

struct Verdict {
    const char* popup;
    const char* sound;
};

// `TimeUp` has no entry: `OnReactionResult` returns before it looks here, and `at` throws for a
// state that is missing.
const std::map<State, Verdict> verdicts{
    {State::Perfect, {"perfect", R::Sound::fx_perfect}},
    {State::Good, {"good", R::Sound::fx_good}},
    {State::NotGood, {"notgood", R::Sound::fx_notgood}},
    {State::Miss, {"miss", R::Sound::fx_miss}},
};

struct Training {
    const char* carriedKey; ///< The preference that keeps the points of a bar that is not full.
    std::vector<std::pair<std::string, float Player::*>> attributes;
};

// Every exercise that the scene parameter can name needs an entry, because `OnCreate` and
// `StoreGains` look it up with `at`, which throws otherwise.
const std::map<ExerciseType, Training> trainings{
    {ExerciseType::Sandbag, {"SandbagupgradeCurrent", {{"Power", &Player::Power}, {"Stamina", &Player::Stamina}}}},
    {ExerciseType::Squat, {"SquatupgradeCurrent", {{"Resistance", &Player::Resistance}, {"Health", &Player::Health}}}},
    {ExerciseType::ReflexBag, {"ReflexbagupgradeCurrent", {{"Speed", &Player::Speed}}}},
};

void ClearTheFloor() {
    KorvanUIHandler::UnderRoot(R::SceneObject::exercisepanel)->SetActiveRecursively(false);
    KorvanUIHandler::UnderRoot("deepsquat1panel/btnpanel02")->GetComponent<Panel>()->depth = retiredDepth;
    if (const Ref<SceneObject> meter = SceneObject::Find(R::SceneObject::deeppanel03)) {
        meter->SetActiveRecursively(false);
    }
    if (const Ref<SceneObject> ball = SceneObject::Find(R::SceneObject::speedball_01)) {
        const Ref<RotationTweener> sway = ball->GetComponent<RotationTweener>();
        // With both ends equal the tweener has no range left, so the ball hangs still even if the
        // tween goes on.
        sway->from = sway->to = Vec3(0);
    }
}

/// Not once the gym is being left, or the next scene would start frozen.
void StopTime() {
    if (!SceneLoader::IsLoading()) Time::SetScale(0);
}

} // namespace

void UIGymResult::Describe(Fields& fields) {
    fields("gymUpgrade", gymUpgrade)("result", result)("upgradeTarget", upgradeTarget);
}

void UIGymResult::OnCreate() {
    EventManager::GetInstance().Register<GymExercise::ReactionResult>({this, &UIGymResult::OnReactionResult});
    exerciseType = KorvanSceneParam::Get<KorvanGymSceneParam>(R::Scene::KorvanGym)->exerciseType;
    AddPoints(Prefs::GetFloat(trainings.at(exerciseType).carriedKey));
}

void UIGymResult::AddPoints(float points) {
    upgradeCurrent += points;
    // The bar shows only the remainder: with a target of 18, 40 points fill it to 4 / 18, about
    // 0.22. The two full bars before that count in `StoreGains`.
    gymUpgrade->fillAmount = std::fmod(upgradeCurrent, upgradeTarget) / upgradeTarget;
}

void UIGymResult::OnReactionResult(const GymExercise::ReactionResult& reaction) {
    AddPoints(reaction.upgrade);
    if (reaction.state == State::TimeUp) {
        SoundManager::GetInstance().PlayEffect(R::Sound::fx_timesup);
        return GymDone();
    }
    const Verdict& verdict = verdicts.at(reaction.state);
    ShowReaction(verdict.popup);
    SoundManager::GetInstance().PlayEffect(verdict.sound);
}

void UIGymResult::ShowReaction(const char* popup) {
    // `HideReaction` acts on whatever `lastReaction` names at that moment. Once the name is
    // replaced, the delayed call no longer reaches the older pop-up, so that one has to go first.
    if (!lastReaction.empty()) HideReaction();
    lastReaction = popup;
    SceneObjectPool::GetInstance().Find(popup)->SetActive(true);
    Handler::GetInstance().HandleDelay({this, &UIGymResult::HideReaction}, verdictSeconds);
}

void UIGymResult::HideReaction() {
    SceneObjectPool::GetInstance().Find(lastReaction)->SetActive(false);
}

void UIGymResult::GymDone() {
    UISwitcher::GetInstance().ShowPopup(R::SceneObject::timeup);
    ClearTheFloor();
    StoreGains();
    Handler::GetInstance().HandleDelay({this, [] { StopTime(); }}, stopDelay);
}

void UIGymResult::StoreGains() {
    const Training& training = trainings.at(exerciseType);
    // Whole bars only: 40 points at 18 a bar give trunc(2.22) = 2. Below one bar the gain is 0,
    // and the attributes are still listed with it.
    const float gain = std::trunc(upgradeCurrent / upgradeTarget);
    std::vector<std::string> gains;
    // Unlike a purchase, this may take an attribute past its cap.
    KorvanSqlite::GetInstance().ChangePlayer([&](const std::shared_ptr<Player>& player) {
        // `column` is a pointer to a member of `Player`, so the same loop raises one attribute or
        // several, each by the full gain.
        for (const auto& [name, column] : training.attributes) {
            (*player).*column += gain;
            gains.push_back(name + " +" + Invariant::ToString(gain));
        }
    });
    // Replaces the stored value instead of adding to it, since `upgradeCurrent` already contains
    // the points carried in. Of 40 points, 4 are kept.
    Prefs::SetFloat(training.carriedKey, std::fmod(upgradeCurrent, upgradeTarget));
    result->text = Invariant::Join(gains, "   ");
}

} // namespace Zembra::Korvan
