/*
 * Plans a whole round of markers up front and derives the rest from the exercise's clock. Init
 * fills the list with a start and an end time for each marker, UpdateExercise turns the current
 * time into positions, and JudgeReaction measures a punch against the first marker whose end lies
 * ahead. During the round only a marker's judged flag changes in that list.
 */
#include "game/Gym/FallingBags.h"

#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Data/GlobalHelper.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/ui/Anchor.h"
#include "host/ui/Tweener.h"
#include "host/ui/Widget.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

using namespace GlobalHelper;

const Registered<GymNewSandbag, GymNewReflexbag> registered;

// The values match the fields by position and all are floats, so two swapped entries would still
// compile.
constexpr FallingBagRules heavyBag{HBTime, HBRandCoef, HBMaxInterval, HBTimeDecay,      HBMinInterval, HBV0,
                                   HBVInc, HBVmax,     HBPerfectTime, HBPerfectGridInc, HBGoodTime,    HBGoodGridInc};
constexpr FallingBagRules reflexBag{RBTime, RBRandCoef, RBMaxInterval, RBTimeDecay,      RBMinInterval, RBV0,
                                    RBVInc, RBVmax,     RBPerfectTime, RBPerfectGridInc, RBGoodTime,    RBGoodGridInc};

/// In shares of the panel: a lane's distance from the middle, and the height at which markers await their start.
constexpr float laneOffset = 0.25f;
constexpr float parkedHeight = 1.5f;
constexpr float timeWithoutMarker = 100;

constexpr const char* jabMarker = "strikingpointpanel02";

} // namespace

float FallingBagRules::FallTime(float startTime, float distance) const {
    const float speed = std::min(v0 + startTime * vInc, vmax);
    const float rampTime = (vmax - speed) / vInc;
    const float rampDistance = speed * rampTime + vInc * rampTime * rampTime / 2;
    // The distance ends within the ramp: this is the positive root of speed * t + vInc * t * t / 2
    // = distance.
    if (rampDistance > distance) return (std::sqrt(speed * speed + 2 * vInc * distance) - speed) / vInc;
    return rampTime + (distance - rampDistance) / vmax;
}

template <class Reaction>
void FallingBag<Reaction>::Init() {
    // The base sets up the clock, and totalTime must be set before generating, because it bounds
    // the loop there.
    GymExercise::Init();
    this->totalTime = rules.time;
    if (this->NeedGenerate()) GenerateExercise();
    panelSize = SceneObjectPool::GetInstance().FindComponent<Panel>(R::SceneObject::exercisepanel)->ActualSize();
}

template <class Reaction>
void FallingBag<Reaction>::GenerateExercise() {
    exerciseItems.clear();
    float start = 0;
    while (start <= this->totalTime) {
        const Reaction reaction = this->RandomReaction();
        if (const float made = static_cast<float>(exerciseItems.size()); made > 0) {
            // With maxInterval 2, timeDecay 0.1 and minInterval 0.8, the fifth marker has made = 4
            // and a basic gap of 1.6 s; a randCoef of 0.25 spreads that from 1.2 to 2 s.
            const float interval = std::max(rules.maxInterval - rules.timeDecay * made, rules.minInterval);
            start += interval * Random::Range(1 - rules.randCoef, 1 + rules.randCoef);
        }
        const Ref<SceneObject> marker = SceneObjectPool::GetInstance().Find(TemplateOf(reaction))->Clone(panel);
        const Ref<Anchor> anchor = marker->GetComponent<Anchor>();
        anchor->container = panel;
        anchor->relativeOffset.y = parkedHeight;
        exerciseItems.push_back({{}, reaction, marker, start, start + rules.FallTime(start, itemDrop)});
    }
}

template <class Reaction>
void FallingBag<Reaction>::UpdateExercise() {
    const float now = this->timer->totalTime;
    for (const Item& item : exerciseItems) {
        // Linear in time: the rules' acceleration shapes only the duration, and a marker moves
        // evenly from height 1 to 1 - itemDrop.
        const float fallen = itemDrop * (now - item.startTime) / (item.endTime - item.startTime);
        const float x = (this->IsLeft(item.reaction) ? -laneOffset : laneOffset) * panelSize.x;
        const float height = item.startTime > now ? parkedHeight : 1 - fallen;
        item.uiItem->SetLocalPosition({x, (height - 0.5f) * panelSize.y, 0});
        item.uiItem->template GetComponent<Anchor>()->relativeOffset = {x, height};
    }
}

template <class Reaction>
auto FallingBag<Reaction>::CurrentItem() -> Item* {
    const float now = this->timer->totalTime;
    const auto found = std::ranges::find_if(exerciseItems, [now](const Item& item) { return item.endTime > now; });
    return found == exerciseItems.end() ? nullptr : &*found;
}

template <class Reaction>
float FallingBag<Reaction>::CurrentItemTime() {
    const Item* item = CurrentItem();
    return item ? item->endTime - this->timer->totalTime : timeWithoutMarker;
}

template <class Reaction>
void FallingBag<Reaction>::JudgeReaction(const GymExercise::PlayerReaction& record) {
    Item* item = CurrentItem();
    if (!item || item->judged) return;
    // A wrong punch leaves the marker in play, so it can still be hit.
    if (this->ReactionOf(record) != item->reaction) return this->PostResult(State::Miss);

    OnAnswer();
    const float left = CurrentItemTime();
    if (left > rules.goodTime) return this->PostResult(State::NotGood);

    // Set only for a good or perfect hit. A punch that came too early may be repeated, while a
    // judged marker stays current and swallows punches until its end time.
    item->judged = true;
    for (const Ref<Tweener>& burst : item->uiItem->template GetComponents<Tweener>()) burst->Play();
    if (left <= rules.perfectTime) return this->PostResult(State::Perfect, rules.perfectGridInc);
    this->PostResult(State::Good, rules.goodGridInc);
}

// The template's members are defined in this file, so a bag with another reaction type needs its
// own instantiation here.
template class FallingBag<GymExercise::SandbagReaction>;
template class FallingBag<GymExercise::ReflexReaction>;

GymNewSandbag::GymNewSandbag() : FallingBag(heavyBag) {}

const char* GymNewSandbag::TemplateOf(SandbagReaction reaction) const {
    switch (reaction) {
    case SandbagReaction::rightHook: return "strikingpointpanel03";
    case SandbagReaction::leftHook: return "strikingpointpanel04";
    case SandbagReaction::leftUppercut:
    case SandbagReaction::rightUppercut: return "strikingpointpanel05";
    default: return jabMarker;
    }
}

GymNewReflexbag::GymNewReflexbag() : FallingBag(reflexBag) {}

const char* GymNewReflexbag::TemplateOf(ReflexReaction) const {
    return jabMarker;
}

void GymNewReflexbag::OnAnswer() {
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_reflex_bag);
}

} // namespace Zembra::Korvan
