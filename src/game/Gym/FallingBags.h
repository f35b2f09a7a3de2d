#pragma once

#include "game/Gym/BagExercise.h"

namespace Zembra::Korvan {

/// The balance of one bag. Times are seconds, and speeds panel heights in a second.
struct FallingBagRules {
    float time;
    float randCoef;                            ///< An interval varies by this share, either way.
    float maxInterval, timeDecay, minInterval; ///< Between markers: the first, the loss for each, the least.
    float v0, vInc, vmax;                      ///< The fall: at the start, its growth in a second, the most.
    float perfectTime, perfectGridInc;         ///< The most time that may be left, and the points.
    float goodTime, goodGridInc;

    /// How long a marker that starts at `startTime` takes for that distance.
    float FallTime(float startTime, float distance) const;
};

/// A rhythm exercise. Markers fall down the left and the right lane of a panel, and the lowest one still in play is to
/// be answered with its punch just before it reaches the bottom. One that passes unanswered gives no result.
template <class Reaction>
class FallingBag : public BagExercise<Reaction> {
public:
    struct Item : GymExercise::ExerciseItem {
        Reaction reaction;
        Ref<SceneObject> uiItem;
        float startTime = 0, endTime = 0; ///< Of its fall, on the exercise's clock.
        bool judged = false;              ///< It has been hit well, and takes no more reactions.
    };

    Ref<SceneObject> panel; ///< The markers' parent.
    float itemDrop = 0.8f;  ///< The length of the fall, as a share of the panel's height.

    void Describe(Fields& fields) override { fields("panel", panel)("itemDrop", itemDrop); }

    const std::vector<Item>& Items() const { return exerciseItems; }

protected:
    explicit FallingBag(const FallingBagRules& balance) : rules(balance) {}

    /// The name of the object of the scene's registry that is copied for such a marker. It has a disabled anchor.
    virtual const char* TemplateOf(Reaction reaction) const = 0;
    /// The punch was the right one, however it was timed.
    virtual void OnAnswer() {}

private:
    using State = GymExercise::ReactionResult::State;

    void Init() override;
    void GenerateExercise() override;
    void UpdateExercise() override;
    void JudgeReaction(const GymExercise::PlayerReaction& record) override;
    /// The first marker that has not reached the bottom; null when there is none.
    Item* CurrentItem();
    /// The seconds until that marker reaches the bottom; a long time when there is none.
    float CurrentItemTime();

    const FallingBagRules rules;
    std::vector<Item> exerciseItems;
    Vec2 panelSize{0};
};

class GymNewSandbag : public FallingBag<GymExercise::SandbagReaction> {
public:
    using SandbagItem = Item;

    GymNewSandbag();

private:
    const char* TemplateOf(SandbagReaction reaction) const override;
};

class GymNewReflexbag : public FallingBag<GymExercise::ReflexReaction> {
public:
    using ReflexItem = Item;

    GymNewReflexbag();

private:
    const char* TemplateOf(ReflexReaction) const override;
    void OnAnswer() override;
};

} // namespace Zembra::Korvan
