/*
 * Walks the two boxers once a frame, after measuring the gap between them. With no press running
 * the frame goes to `Move`, which restores `dstDistance`; during a press it goes to `Shirk`, which
 * leads the other boxer in short steps towards a random point near the origin. Game events switch
 * the walking on and off and start a press, and a boxer's own action ends it. These handlers only
 * change state, which the next late update acts on.
 */
#include "game/Boxer/BoxerDistance.h"

#include "framework/Components/ComponentHelper.h"
#include "framework/Devs/Dev.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/core/Random.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<BoxerDistance> registered;

/// Within this many metres, a distance is kept and a target is reached.
constexpr float tolerance = 0.01f;
constexpr float farthestOk = 1.28f;

/// The steps that a boxer who gives way can take, in his own frame.
constexpr Vec3 direc[] = {
    {0, 0, -0.5f},    {-0.424f, 0, 0.078f}, {0.424f, 0, 0.078f}, {-0.5f, 0, 0},   {0.5f, 0, 0},
    {-0.4f, 0, 0.3f}, {0.4f, 0, 0.3f},      {-0.3f, 0, 0.4f},    {0.3f, 0, 0.4f},
};
// Must match the longest entry of `direc`, such as (0.4, 0, 0.3) with length 0.5. Were a longer
// step added alone, its target would count as stale at once and be chosen anew.
constexpr float longestStep = 0.5f;
/// A step that ends farther than this from the aim is not considered.
constexpr float farthestCandidate = 10;

/// Degrees, and the share of the remaining turn made in a second.
constexpr float widestTurn = 10, turnTolerance = 1, turnRate = 0.5f;

float RandomOffset(float radius) {
    const float size = Random::Value() * radius;
    return Random::Value() < 0.5f ? -size : size;
}

bool IsAnyoneDown() {
    const Ref<BoxerRecover> recover = BoxerRecover::Existing();
    return recover && recover->willrecover;
}

/// One frame's walk along his own facing: 1 is forwards, -1 backwards.
void Walk(BoxerMovement& boxer, float way) {
    boxer.Move(boxer.Owner().Forward() * (way * Time::Delta() * BoxerDistance::MOVE_STEP));
}

} // namespace

void BoxerDistance::Describe(Fields& fields) {
    fields("player1", player1)("player2", player2)("radius", radius)("dstDistance", dstDistance)("center", center);
    fields("isEnable", isEnable)("enviroment", enviroment)("oneTime", oneTime)("timeSpacing", timeSpacing);
}

void BoxerDistance::OnCreate() {
    SceneSingleton::OnCreate();
    EventManager::GetInstance().Register<GameEvent>({this, &BoxerDistance::OnGameEvent});
    EventManager::GetInstance().Register<BoxerEvent>({this, &BoxerDistance::OnBoxerEvent});
    if (!player1) player1 = SceneObjectPool::GetInstance().Find(R::SceneObject::player1);
    if (!player2) player2 = SceneObjectPool::GetInstance().Find(R::SceneObject::player2);
}

// Every later frame uses both boxers and both movements unchecked, so they must be in place from
// here on.
void BoxerDistance::OnStart() {
    player1Movement = ComponentExtension::Get(player1Movement, player1);
    player2Movement = ComponentExtension::Get(player2Movement, player2);
    player1Movement->opponent = player2;
    player2Movement->opponent = player1;
}

void BoxerDistance::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::RecoverPrepare:
    case GameEvent::RecoverStart:
    case GameEvent::DistanceOff:
    case GameEvent::GameOver:
    case GameEvent::GameRest:
    case GameEvent::GamePause: isEnable = false; break;
    case GameEvent::RecoverSuccess:
    case GameEvent::RecoverSuccessBefore3: isEnable = true; break;
    // A pause can fall into a knock-down, and its end must not set the boxers walking while one is
    // still down.
    case GameEvent::GameContinue: isEnable = !IsAnyoneDown(); break;
    case GameEvent::RoundStart:
        // A press left from the last round would slide a boxer who may not walk yet.
        situation = Situation::Draw;
        isEnable = true;
        break;
    case GameEvent::DistancePlayer1:
    case GameEvent::DistancePlayer2:
        // The first press wins: a request during a running one is dropped, not queued.
        if (situation != Situation::Draw) break;
        situation = event.eventType == GameEvent::DistancePlayer1 ? Situation::Player1 : Situation::Player2;
        break;
    case GameEvent::DistanceDraw: situation = Situation::Draw; break;
    default: break;
    }
}

void BoxerDistance::OnBoxerEvent(const BoxerEvent& event) {
    const bool isFootwork = BoxerUtils::IsWalk(event.strategy) || BoxerUtils::IsIdle(event.strategy);
    if (event.state == BoxerEvent::State::Launch && !isFootwork) situation = Situation::Draw;
}

void BoxerDistance::OnLateUpdate() {
    // Measured even while disabled, since `IsDistanceOk` reads the stored value.
    curDistance = glm::distance(player1->Position(), player2->Position());
    if (!isEnable) return;
    if (situation != Situation::Draw) {
        // Only a press opens a window. With the defaults, one that opens at 10 s lets a press run
        // until 11 s; a press asked for at 11.5 s is dropped in the next frame, and one at 13.2 s
        // opens a new window.
        if (Time::Now() - lastTime > timeSpacing) lastTime = Time::Now();
        if (Time::Now() - lastTime < oneTime) return Shirk();
        situation = Situation::Draw;
    }
    Move();
}

void BoxerDistance::Move() {
    if (std::abs(dstDistance - curDistance) <= tolerance) return;
    const Ref<BoxerMovement> nearer = GetNearer(), further = GetFurther();
    // Too close, one boxer backs off at 0.3 m/s; too far apart, both walk, so two who face each
    // other close at 0.6 m/s.
    if (curDistance <= dstDistance) return Walk(*nearer, -1);
    Walk(*nearer, 1);
    Walk(*further, 1);
}

void BoxerDistance::Shirk() {
    const Ref<BoxerMovement> shirker = GetShirker();
    if (!shirker) return;
    // Comes before `left` is measured, because it may replace `targetPosition`.
    const Vec3 direction = GetShirkDirection(shirker->Owner(), GetOppressor()->Owner());
    // A long frame must not carry him past his target.
    const float left = glm::distance(shirker->Owner().Position(), targetPosition);
    shirker->Move(direction * std::min(Time::Delta() * SHIRK_STEP, left));
    // Started anew in every frame, a footfall would be a buzz.
    SoundManager& sounds = SoundManager::GetInstance();
    if (!sounds.IsPlaying(R::Sound::fx_stepnew)) sounds.PlayEffect(R::Sound::fx_stepnew);
}

void BoxerDistance::Oppress() {
    const Ref<BoxerMovement> oppressor = GetOppressor();
    if (oppressor && std::abs(dstDistance - curDistance) > tolerance)
        Walk(*oppressor, curDistance <= dstDistance ? -1 : 1);
}

Vec3 BoxerDistance::GetShirkDirection(const SceneObject& shirker, const SceneObject& oppressor) {
    const float left = glm::distance(shirker.Position(), targetPosition);
    const bool isCutOff = glm::distance(oppressor.Position(), targetPosition) < left;
    // A target is kept from one press to the next, and both may have moved since.
    const bool isStale = left > longestStep + tolerance || Crowds(targetPosition, oppressor);
    // The target is otherwise kept between frames; since the aim is random, choosing each time
    // would make him waver.
    if (left < tolerance || isCutOff || isStale) targetPosition = ChooseTarget(shirker, oppressor);
    Dev::DrawLine(shirker.Position(), targetPosition);
    return Normalized(targetPosition - shirker.Position());
}

bool BoxerDistance::Crowds(Vec3 place, const SceneObject& other) const {
    // Boxers already closer than 1.1 m are held to their present gap instead. At 0.9 m a step that
    // ends 1 m away is still allowed, so he can get out.
    return glm::distance(place, other.Position()) < std::min(SMALL_DISTANCE, curDistance);
}

// Takes the allowed step that ends nearest the random aim. With the other boxer 1.2 m along his z
// axis, (0.3, 0, 0.4) would end about 0.85 m from him and is refused, while (0.5, 0, 0) ends 1.3 m
// away and may be taken.
Vec3 BoxerDistance::ChooseTarget(const SceneObject& shirker, const SceneObject& oppressor) const {
    const Vec3 aim{RandomOffset(radius), 1, RandomOffset(radius)};
    Vec3 best = aim;
    float bestDistance = farthestCandidate;
    for (const Vec3& step : direc) {
        const Vec3 candidate = shirker.Position() + shirker.Rotation() * step;
        // The way to the centre often leads through the other boxer.
        if (Crowds(candidate, oppressor)) continue;
        if (const float distance = glm::distance(candidate, aim); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // Still the aim itself if no step qualified.
    return best;
}

Ref<BoxerMovement> BoxerDistance::GetNearer() const {
    return FromCenter(player1) < FromCenter(player2) ? player1Movement : player2Movement;
}

Ref<BoxerMovement> BoxerDistance::GetFurther() const {
    return FromCenter(player1) > FromCenter(player2) ? player1Movement : player2Movement;
}

Ref<BoxerMovement> BoxerDistance::GetOppressor() const {
    if (situation == Situation::Draw) return nullptr;
    return situation == Situation::Player1 ? player1Movement : player2Movement;
}

Ref<BoxerMovement> BoxerDistance::GetShirker() const {
    if (situation == Situation::Draw) return nullptr;
    return situation == Situation::Player1 ? player2Movement : player1Movement;
}

bool BoxerDistance::IsDistanceOk() const {
    // Has no lower bound, so boxers who stand too close pass as well.
    return curDistance <= farthestOk;
}

Routine BoxerDistance::RandomRotate() {
    const Quat goal = AngleAxis(Random::Range(-widestTurn, widestTurn), Axis::up) * enviroment->Rotation();
    // Each frame turns a share of what is left, which slows down towards the goal without quite
    // meeting it, hence the tolerance. A 10 degree turn takes about 4.6 s; a draw below 1 degree
    // turns nothing.
    while (Angle(enviroment->Forward(), goal * Axis::forward) > turnTolerance) {
        enviroment->SetRotation(Slerp(enviroment->Rotation(), goal, turnRate * Time::Delta()));
        co_await NextFrame();
    }
}

} // namespace Zembra::Korvan
