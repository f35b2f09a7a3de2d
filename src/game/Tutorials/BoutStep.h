#pragma once

#include "game/Boxer/BoxerController.h"
#include "game/Game/GameEvent.h"
#include "game/Tutorials/KorvanTutorial.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan::Tutorials {

/// The lesson's text on its card: as most lessons have it, and a little smaller and higher.
inline constexpr Place wideText{Vec2{0.5f, 0.5f}, Vec2{0.8f, 0.55f}};
inline constexpr Place narrowText{Vec2{0.5f, 0.52f}, Vec2{0.72f, 0.5f}};

/// The hints of one half of the screen.
struct ScreenHalf {
    const char* finger;
    const char* label;
    const char* shade;
};

/// Base of the steps of the tutorial's bout. No round runs, so the boxers do only what a step tells them.
class BoutStep : public KorvanTutorial {
public:
    static constexpr ScreenHalf leftHalf{leftFinger, "tap01", "left_screen"};
    static constexpr ScreenHalf rightHalf{rightFinger, "tap02", R::SceneObject::right_screen};

protected:
    static constexpr const char* panel = R::SceneObject::tutorialpanel;
    static constexpr const char* openingScreen = "tutorial_TTS";
    static constexpr const char* blinker = "finger02 (1)"; ///< Pulses under the right finger's tip.
    static constexpr const char* keyHint = "keyhint";      ///< Names the keys of a lesson, under its text.
    /// Heights of the card, in shares of the screen: clear of the boxers, and clear of the gauges.
    static constexpr float cardAtTop = 0.825f, cardInMiddle = 0.5f;

    /// Clears the last lesson's hints away.
    void InitPlaying();
    /// The same, and shows a lesson on the card.
    void Teach(const char* text, const Place& textPlace = {}, const char* prompt = "", float cardHeight = cardAtTop);
    void ShowCard(bool shown) const;
    /// Names, under the lesson's text or on another label, the keys that do what it teaches: "Keys: A or D".
    void NameKeys(std::initializer_list<std::string_view> keys, const char* label = keyHint) const;
    /// The keyboard's key that clicks that button, as in a bout; empty where it has none.
    std::string_view KeyOf(const char* button) const;

    /// Shows that half's finger. The word goes beside it, and shows unless `wordShown` is false.
    void Point(const ScreenHalf& half, const char* word, bool wordShown = true) const;
    /// Has the finger slide to `target` again and again, until it is stopped.
    void Slide(const ScreenHalf& half, Vec2 target, bool wordShown = true) const;
    void StopSliding(const ScreenHalf& half) const;
    void Blink(bool on) const;

    /// Until the step's end, clicks on the widget reach `OnClick`, and the bout's events `OnGameEvent`.
    void ListenForClicks(const char* widget);
    void ListenForGameEvents();
    virtual void OnClick() {}
    virtual void OnGameEvent(const GameEvent&) {}

    BoxerController& Player() const;
    BoxerController& Opponent() const;
    /// The heading is in degrees; the opponent faces the other way.
    void PlaceBoxers(Vec3 player, Vec3 opponent, float playerHeading) const;
};

} // namespace Zembra::Korvan::Tutorials
