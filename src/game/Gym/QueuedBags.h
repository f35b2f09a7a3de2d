#pragma once

#include "game/Gym/BagExercise.h"

#include <optional>
#include <queue>

namespace Zembra::Korvan {

/// The form of the bag exercises with one marker at a time, which a scene may place in place of the falling form.
/// A background appears anywhere on the screen and a view closes in on it; the first reaction settles it.
template <class Reaction>
class QueuedBag : public BagExercise<Reaction> {
public:
    struct Item : GymExercise::ExerciseItem {
        enum class State { Waiting, Running, Done, Success, Failed };

        Reaction reaction;
        Vec2 anchor{0}; ///< Where it lies, in shares of the screen.
        Vec2 offset{0}; ///< How far away the view is for each second left.
        float time = 2; ///< Seconds left.
        State state = State::Waiting;
    };

    /// Both need an anchor. The background's child "frame01" is red for the left hand and blue for the right.
    Ref<SceneObject> reflexItemBg, reflexItemView;
    std::optional<Item> currentItem;

    void Describe(Fields& fields) override { fields("reflexItemBg", reflexItemBg)("reflexItemView", reflexItemView); }

protected:
    void UpdateExercise() override;
    /// A new marker has come into play.
    virtual void ChooseView(Reaction) {}

private:
    using Verdict = GymExercise::ReactionResult::State;

    void Init() override;
    void OnUpdate() override;
    void GenerateExercise() override;
    void TakeNext();
    void JudgeReaction(const GymExercise::PlayerReaction& record) override;

    std::queue<Item> exerciseItems;
};

class GymSandbag : public QueuedBag<GymExercise::SandbagReaction> {
public:
    using SandbagItem = Item;

    /// The views of a jab, the left hook, the right hook and an uppercut.
    Ref<SceneObject> reflexItem, reflexItemLeft, reflexItemRight, reflexItemUp;

    void Describe(Fields& fields) override;

private:
    void ChooseView(SandbagReaction reaction) override;
};

class GymReflexbag : public QueuedBag<GymExercise::ReflexReaction> {
public:
    using ReflexItem = Item;

private:
    void OnCreate() override;
    void UpdateExercise() override;
};

} // namespace Zembra::Korvan
