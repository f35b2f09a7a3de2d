#pragma once

#include "game/Tutorials/BoutStep.h"
#include "game/Utils/R.h"

/// The tutorial bout's lessons in staying up: block, dodge, get-up and clinch.
namespace Zembra::Korvan::Tutorials {

/// Shows the overlay's copy of one of the bout's buttons, and waits for its click, or for the release of the keyboard's
/// key that does the same in a bout, where it has one. A copy that carries the button's own key is clicked by it.
class KeyStep : public BoutStep {
protected:
    KeyStep(const char* keyName, const char* lesson, const Place& place, const char* keyboardKeyName = nullptr)
        : key(keyName), keyboardKey(keyboardKeyName), text(lesson), textPlace(place) {}

    void OnTutorialStart() override;
    void OnEnd() override { StopHighlight(); }
    void OnKeys() override;

    const char* key;
    const char* keyboardKey;

private:
    const char* text;
    Place textPlace;
};

/// Despite its name, it teaches the block.
class DodgeLeft : public KeyStep {
public:
    DodgeLeft() : KeyStep(R::SceneObject::dodge01_tutorial, Texts::DODGE_LEFT, wideText, "S") {}

private:
    void OnTutorialStart() override;
    void OnKeys() override;
    void OnClick() override;
};

class DodgeRight : public KeyStep {
public:
    DodgeRight()
        : KeyStep(R::SceneObject::inv_dodge02_tutorial, Texts::DODGE_RIGHT, {Vec2{0.5f, 0.52f}, Vec2{0.75f, 0.5f}},
                  "Right") {}

private:
    void OnClick() override;

    bool dodged = false; ///< The button goes at the first click, so the key can dodge once only as well.
};

/// Has the player knocked down, for a get-up that he cannot fail.
class KnockDown : public BoutStep {
    void OnTutorialStart() override;
    void OnEnd() override;
    void OnGameEvent(const GameEvent& event) override;
    Routine Recover();
    void End();
};

class Clinch : public KeyStep {
public:
    Clinch() : KeyStep(R::SceneObject::clinch_tutorial, Texts::CLINCH, narrowText) {}

private:
    void OnClick() override;
};

/// The clinch's tap game. Losing it ends the lesson too.
class Clinching : public BoutStep {
    void OnTutorialStart() override;
    void OnGameEvent(const GameEvent& event) override;
};

} // namespace Zembra::Korvan::Tutorials
