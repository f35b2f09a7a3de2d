#pragma once

#include "game/Gym/ExerciseType.h"
#include "game/Gym/GymExercise.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Shows each judgement and adds its points to the training bar. At the exercise's end every full bar becomes a point
/// of its attributes, the rest is kept for the next visit, and soon afterwards time stops. Leaving early stores
/// nothing.
class UIGymResult : public Component {
public:
    Ref<Sprite> gymUpgrade;   ///< The bar.
    Ref<Label> result;        ///< The gains.
    float upgradeTarget = 18; ///< The points of one bar.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnReactionResult(const GymExercise::ReactionResult& reaction);
    void AddPoints(float points);
    void ShowReaction(const char* popup);
    void HideReaction();
    void GymDone();
    void StoreGains();

    ExerciseType exerciseType = ExerciseType::Sandbag;
    float upgradeCurrent = 0; ///< With those carried over.
    std::string lastReaction; ///< The pop-up shown last.
};

} // namespace Zembra::Korvan
