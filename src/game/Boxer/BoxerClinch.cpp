/*
 * Runs a clinch from the grab to the release, driven by events. `StartClinch` stores both boxers,
 * takes their physics and control away and moves the holder into place, `OnUpdate` renews the hold
 * clips, and `StopClinch` heals the winner and then either pushes the two apart or sets them at
 * the tutorial's places. `started` is true only between the grab and that decision, while
 * `clincher` and `clinched` outlast it, so that `BreakUp` can also end a push that is under way.
 */
#include "game/Boxer/BoxerClinch.h"

#include "framework/Components/ComponentHelper.h"
#include "framework/Devs/Dev.h"
#include "game/Animation/AnimationMover.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerMovement.h"
#include "game/Data/GlobalHelper.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Utils/R.h"
#include "host/physics/RigidBody.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"

#include <cmath>

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using BoxerAnimationHelper::DoAction;

const Registered<BoxerClinch> registered;

/// Where the clincher stands in the held boxer's frame, and where he pushes him in his own.
constexpr Vec3 CLINCH_OFFSET{0, 0, 0.452f};
constexpr Vec3 PUSH_OFFSET{0.192f, 0, 1.228f};

constexpr float holdRefreshSeconds = 1;
constexpr float pushSeconds = 1;

/// The clincher's place when the round or the bout ends.
constexpr Vec3 roundOverPlace{-2.3f, 1.05f, 2.3f};
constexpr Vec3 gameOverPlace{-0.46f, 1.05f, 0.38f};

/// Where the tutorial's next lesson wants each side.
struct Placement {
    Vec3 position;
    float heading;
};
// The headings differ by 180 degrees, so the two look in opposite directions.
constexpr Placement tutorialPlayer1{{-0.32f, 1.08f, -0.52f}, 57}, tutorialPlayer2{{0.55f, 1.08f, 0.28f}, 237};

/// A point of the canvas, `factor` times as far from the centre; a negative one lies across it.
Vec3 FromCenter(Vec3 point, float factor) {
    return {point.x * factor, point.y, point.z * factor};
}

/// The places of the pushed boxer and of the pusher, on either side of the centre.
std::pair<Vec3, Vec3> PushTargets(const SceneObject& pusher) {
    constexpr float narrowestGaps[] = {1.4f, 1.2f};
    constexpr float widening = 1.4f, pusherShare = 0.93f;
    Vec3 pushed = FromCenter(pusher.Position() + pusher.Rotation() * PUSH_OFFSET, 0.5f);
    float across = -1;
    for (const float gap : narrowestGaps) {
        // Twice the distance from the centre is the gap between the two if the pusher mirrors the
        // pushed one. At 0.4 from the centre, 0.8 is below 1.4, so the point goes out to 0.56;
        // 1.12 is still below 1.2, so it goes on to 0.784, and the pusher stands at 0.93 times
        // that on the far side. At 0.8 the first test ends the loop, and they stand 1.6 apart.
        if (2 * std::hypot(pushed.x, pushed.z) >= gap) break;
        pushed = FromCenter(pushed, widening);
        across = -pusherShare;
    }
    return {pushed, FromCenter(pushed, across)};
}

void SetPhysics(SceneObject& boxer, bool isOn) {
    const Ref<SceneObject> subtree = &boxer;
    ComponentHelper::SetPropertyInChildren<RigidBody>(subtree, "isKinematic", !isOn);
    ComponentHelper::SetPropertyAnimaInChildren(subtree, isOn);
    ComponentHelper::SetPropertyInChildren<CapsuleCollider>(subtree, "enabled", isOn);
}

void SetMovement(SceneObject& boxer, bool isOn) {
    boxer.GetOrAddComponent<BoxerMovement>()->isEnable = isOn;
}

AnimationMover& MoverOf(const Ref<BoxerController>& boxer) {
    return *boxer->Owner().GetOrAddComponent<AnimationMover>();
}

/// Its length times both the grab and the push.
const Clip& TimingClip(const Ref<BoxerController>& boxer) {
    return *BoxerAnimationHelper::GetClip(boxer->Owner(), clinch_pushedback);
}

bool IsPlayer1(const Ref<BoxerController>& boxer) {
    return boxer->Name() == R::SceneObject::player1;
}

} // namespace

void BoxerClinch::ClinchEvent::Post(Ref<BoxerController> source, Ref<BoxerController> target,
                                    ClinchEventType eventType) {
    EventManager::GetInstance().Post<ClinchEvent>({{}, source, target, eventType});
}

void BoxerClinch::OnStart() {
    EventManager::GetInstance().Register<ClinchEvent>({this, &BoxerClinch::OnClinch});
    EventManager::GetInstance().Register<GameEvent>({this, &BoxerClinch::OnGameEvent});
}

void BoxerClinch::OnClinch(const ClinchEvent& event) {
    if (event.eventType == ClinchEventType::Start) return StartClinch(event.source, event.target);
    StopClinch();
}

void BoxerClinch::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::ClinchSuccess:
    // The flag has to be set before `StopClinch`, because `HealWinner` reads it.
    case GameEvent::ClinchFailed: flagsuccess = event.eventType == GameEvent::ClinchSuccess; return StopClinch();
    case GameEvent::RoundReset: // A replay may also come while the two are being pushed apart.
    case GameEvent::ClinchRestart:
    case GameEvent::RoundOver: return BreakUp(roundOverPlace);
    case GameEvent::GameOver: Dev::Log::D("clinch gameover"); return BreakUp(gameOverPlace);
    default: return;
    }
}

void BoxerClinch::StartClinch(Ref<BoxerController> holder, Ref<BoxerController> held) {
    Dev::Log::D("StartClinch");
    // A push left over from the last clinch would otherwise reach its `Release` and let the new
    // pair go.
    StopRoutines();
    started = true;
    clincher = holder;
    clinched = held;
    // Whatever they were doing, the grab takes its place.
    holder->DoStrategy(held, clinch_hold);
    held->DoStrategy(holder, clinch_pinioned);
    // Control is taken only after both grabs have begun, because `BoxerController::DoStrategy`
    // returns at once while `isEnable` is false.
    for (const Ref<BoxerController>& boxer : {holder, held}) {
        SetPhysics(boxer->Owner(), false);
        boxer->SetIsEnable(false);
        SetMovement(boxer->Owner(), false);
    }
    const SceneObject& anchor = held->Owner();
    // If the held boxer is at (1, 1, 0) without any rotation, the holder goes to (1, 1, 0.452),
    // and the half turn below makes him look back the other way.
    MoverOf(holder).Move(anchor.Position() + anchor.Rotation() * CLINCH_OFFSET, TimingClip(holder));
    MoverOf(holder).Rotate(AngleAxis(180, Axis::up) * anchor.Rotation(), TimingClip(holder));
}

void BoxerClinch::OnUpdate() {
    if (!started || !clincher || !clinched || Time::Now() - lastTime < holdRefreshSeconds) return;
    lastTime = Time::Now();
    // Goes straight to the clips, since the controllers are disabled and would ignore a
    // `DoStrategy`.
    DoAction(clincher->Owner(), clinch_hold);
    DoAction(clinched->Owner(), clinch_pinioned);
}

void BoxerClinch::StopClinch() {
    // Clearing the flag in the test itself makes a second decision on the same clinch do nothing,
    // so nobody is healed twice.
    if (!std::exchange(started, false) || !clincher || !clinched) return;
    HealWinner();
    if (Prefs::GetInt(PrefKeys::T_HpSt) == 0) return PlaceForTutorial();
    StartRoutine(PushApart());
}

void BoxerClinch::HealWinner() {
    // True when both sides agree: if player 2 grabbed and `flagsuccess` is false, player 1 has
    // lost, so the clincher wins.
    const bool clincherWins = flagsuccess == IsPlayer1(clincher);
    BoxerInfo& winner = *(clincherWins ? clincher : clinched)->boxerInfo;
    // The count goes by the winner's role, not by his side: player 1's for the clincher, player 2's for the other.
    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    const auto& counted = clincherWins ? gameInfo.player1BoxerController : gameInfo.player2BoxerController;
    const float decay = std::pow(GlobalHelper::ClinchDecay, static_cast<float>(counted->boxerInfo->clinchCount));
    // The gain is a share of `Health()`, not of what is missing; with a count of 2, `ClinchDecay`
    // is applied twice.
    winner.SetCurrentHealth(winner.currentHealth + winner.Health() * GlobalHelper::ClinchHPRatio * decay);
}

Routine BoxerClinch::PushApart() {
    const auto [v3, v4] = PushTargets(clincher->Owner());
    Dev::Log::D(fmt::format("v3 : ({:.1f}, {:.1f}, {:.1f})", v3.x, v3.y, v3.z));
    Dev::Log::D(fmt::format("v4 : ({:.1f}, {:.1f}, {:.1f})", v4.x, v4.y, v4.z));
    MoverOf(clinched).Move(v3, TimingClip(clinched));
    // Timed by the other boxer's clip on purpose of step: both moves take equally long, whatever
    // the clincher's own clip lasts.
    MoverOf(clincher).Move(v4, TimingClip(clinched));
    DoAction(clincher->Owner(), clinch_push);
    DoAction(clinched->Owner(), clinch_pushedback);

    co_await Wait(pushSeconds);
    if (!clincher || !clinched) co_return;
    // Must come before `Release`, which clears both references.
    clincher->SetIsEnable(true);
    clinched->SetIsEnable(true);
    Release();
}

void BoxerClinch::PlaceForTutorial() {
    for (const Ref<BoxerController>& boxer : {clincher, clinched}) {
        const Placement& placement = IsPlayer1(boxer) ? tutorialPlayer1 : tutorialPlayer2;
        SceneObject& object = boxer->Owner();
        // A move still running from the grab would carry him off the place set below.
        Tween::Stop(object);
        object.SetPosition(placement.position);
        object.SetEuler({0, placement.heading, 0});
        DoAction(object, idle_normal);
        boxer->SetIsEnable(true);
        SetPhysics(object, true);
    }
}

// Unlike `PushApart`, this leaves `isEnable` alone, so a boxer who was disabled by the grab stays
// so until something else enables him.
void BoxerClinch::BreakUp(Vec3 place) {
    started = false;
    if (!clincher || !clinched) return;
    StopRoutines();
    for (const Ref<BoxerController>& boxer : {clincher, clinched}) {
        Tween::Stop(boxer->Owner());
        // At the end of a round the clincher goes to (-2.3, 1.05, 2.3) and the other one to (2.3,
        // 1.05, -2.3).
        boxer->Owner().SetPosition(FromCenter(place, boxer == clincher ? 1 : -1));
        DoAction(boxer->Owner(), idle_stand);
    }
    Release();
}

void BoxerClinch::Release() {
    for (const Ref<BoxerController>& boxer : {clincher, clinched}) {
        SetPhysics(boxer->Owner(), true);
        SetMovement(boxer->Owner(), true);
    }
    // With these null, a `RoundOver` that comes after a finished clinch moves nobody.
    clincher = clinched = nullptr;
}

} // namespace Zembra::Korvan
