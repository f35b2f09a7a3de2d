/*
 * Plays one marker at a time from a queue. Each frame OnUpdate may queue a new marker and then,
 * while the clock runs, UpdateExercise takes the next one once the current has left the Running
 * state. Its remaining time drives both the closing view and the judgement, which JudgeReaction
 * records in the marker's state.
 */
#include "game/Gym/QueuedBags.h"

#include "framework/Devs/Dev.h"
#include "host/time/Time.h"
#include "host/ui/Anchor.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {
namespace {

const Registered<GymSandbag, GymReflexbag> registered;

/// The most seconds that may be left, and the points.
constexpr float perfectTime = 0.2f, perfectPoints = 0.5f;
constexpr float goodTime = 0.5f, goodPoints = 0.25f;

constexpr float offsetLength = 0.1f;
constexpr float shortestDirection = 0.00001f;
constexpr Color leftHand{1, 0, 0, 1}, rightHand{0, 0, 1, 1};

Vec2 RandomOffset() {
    const Vec2 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    return glm::length(direction) < shortestDirection ? Vec2(0) : glm::normalize(direction) * offsetLength;
}

} // namespace

template <class Reaction>
void QueuedBag<Reaction>::Init() {
    GymExercise::Init();
    exerciseItems = {};
}

template <class Reaction>
void QueuedBag<Reaction>::OnUpdate() {
    if (!this->timer) return;
    // Generating comes before the update, because TakeNext reads the front of the queue without
    // checking that there is one.
    if (this->NeedGenerate()) GenerateExercise();
    GymExercise::OnUpdate();
}

template <class Reaction>
void QueuedBag<Reaction>::GenerateExercise() {
    exerciseItems.push({{}, this->RandomReaction(), {Random::Value(), Random::Value()}, RandomOffset()});
}

template <class Reaction>
void QueuedBag<Reaction>::TakeNext() {
    currentItem = exerciseItems.front();
    exerciseItems.pop();
    currentItem->state = Item::State::Running;
    ChooseView(currentItem->reaction);
    const Ref<Sprite> frame = reflexItemBg->FindChild("frame01")->template GetComponent<Sprite>();
    frame->color = this->IsLeft(currentItem->reaction) ? leftHand : rightHand;
}

template <class Reaction>
void QueuedBag<Reaction>::UpdateExercise() {
    if (!currentItem || currentItem->state != Item::State::Running) TakeNext();
    Item& item = *currentItem;
    if (item.time > 0) {
        item.time -= Time::Delta();
    } else {
        // A marker that runs out posts no result; the next update replaces it.
        item.state = Item::State::Done;
    }
    reflexItemBg->GetComponent<Anchor>()->relativeOffset = item.anchor;
    reflexItemView->GetComponent<Anchor>()->relativeOffset = item.anchor + item.offset * item.time;
}

template <class Reaction>
void QueuedBag<Reaction>::JudgeReaction(const GymExercise::PlayerReaction& record) {
    if (!currentItem) return;
    const bool matches = this->ReactionOf(record) == currentItem->reaction;
    // Either outcome ends the marker, even a right punch that came too early. With the right
    // punch, 0.6 s left is NotGood, 0.4 s is Good and 0.1 s is Perfect.
    currentItem->state = matches ? Item::State::Success : Item::State::Failed;
    if (!matches) return this->PostResult(Verdict::Miss);
    if (currentItem->time <= perfectTime) return this->PostResult(Verdict::Perfect, perfectPoints);
    if (currentItem->time <= goodTime) return this->PostResult(Verdict::Good, goodPoints);
    this->PostResult(Verdict::NotGood);
}

template class QueuedBag<GymExercise::SandbagReaction>;
template class QueuedBag<GymExercise::ReflexReaction>;

void GymSandbag::Describe(Fields& fields) {
    QueuedBag::Describe(fields);
    fields("reflexItem", reflexItem)("reflexItemLeft", reflexItemLeft)("reflexItemRight", reflexItemRight);
    fields("reflexItemUp", reflexItemUp);
}

void GymSandbag::ChooseView(SandbagReaction reaction) {
    // Indexed by the reaction's value, so the order must follow SandbagReaction: rightHook is 3
    // and picks reflexItemRight. Views listed twice are merely set to the same state again.
    const std::array byReaction{reflexItem, reflexItem, reflexItemLeft, reflexItemRight, reflexItemUp, reflexItemUp};
    reflexItemView = byReaction[static_cast<std::size_t>(reaction)];
    for (const Ref<SceneObject>& view : byReaction) view->SetActiveRecursively(view == reflexItemView);
}

// This bag does not override ChooseView, so its single view is switched on once, here.
void GymReflexbag::OnCreate() {
    reflexItemBg->SetActiveRecursively(true);
    reflexItemView->SetActiveRecursively(true);
}

void GymReflexbag::UpdateExercise() {
    Dev::Log::D("11111111111111");
    QueuedBag::UpdateExercise();
}

} // namespace Zembra::Korvan
