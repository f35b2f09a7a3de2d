#pragma once

#include "host/input/Input.h"
#include "host/scene/Component.h"

#include <map>

namespace Zembra::inline Host {

/// One finger's touch so far, in interface units from the lower left corner and in real time.
struct Gesture {
    Vec2 startPosition{0};
    Vec2 position{0};
    float elapsedTime = 0;
    float reach = 0;       ///< The farthest it has been from its start.
    bool onWidget = false; ///< Whether it began on a hit area.
    int fingerIndex = 0;   ///< How many other fingers were down when it began.
};

enum class SwipeDirection { Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

struct SwipeGesture : Gesture {
    SwipeDirection direction = SwipeDirection::Right;
};

/// Hears every touch that begins while it is live, anywhere on the screen, also over widgets and ahead of them.
class Recognizer : public Component {
public:
    /// Passes an event to every live recognizer.
    static void HearAll(const FingerEvent& event, bool onWidget);

protected:
    virtual void OnTouchBegun(const Gesture&) {}
    virtual void OnTouchEnded(const Gesture&) {}

private:
    struct Touch {
        Gesture gesture;
        double startSeconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Hear(const FingerEvent& event, bool onWidget);

    std::map<int, Touch> touches;
};

/// Reports a finger that lifts near where it came down, however long it was held.
class TapRecognizer : public Recognizer {
public:
    Signal<const Gesture&> tapped;

private:
    void OnTouchEnded(const Gesture& gesture) override;
};

/// Reports a brisk stroke when its finger lifts. No touch is both a tap and a swipe.
class SwipeRecognizer : public Recognizer {
public:
    Signal<const SwipeGesture&> swiped;

private:
    void OnTouchEnded(const Gesture& gesture) override;
};

class FingerDownRecognizer : public Recognizer {
public:
    Signal<const Gesture&> fingerDown;

private:
    void OnTouchBegun(const Gesture& gesture) override { fingerDown(gesture); }
};

} // namespace Zembra::inline Host
