#pragma once

#include "game/Tutorials/BoutStep.h"
#include "game/Utils/R.h"

#include <array>
#include <string_view>

/// The opening of the tutorial's bout, and its punches.
namespace Zembra::Korvan::Tutorials {

/// Sets the ring up. It stores no done flag, so that it runs also ahead of a resumed tutorial.
class PlayingPrepare : public BoutStep {
public:
    void SetDone(int) override {}
    bool GetDone() const override;

private:
    void OnTutorialStart() override;
};

/// The opening screen: touch to start.
class TTS : public BoutStep {
    void OnTutorialStart() override;
    void OnEnd() override;
};

class Welcome : public BoutStep {
    void OnTutorialStart() override;
};

/// A punch, and the gesture and the keys that throw it.
struct PunchGesture {
    Strategy punch;
    ScreenHalf half;
    Place textPlace;
    std::optional<SwipeDirection> swipe = {}; ///< None for a tap, which counts anywhere.
    Vec2 fingerTarget{0};
    bool wordShown = false; ///< Only the hooks name their gesture: the finger shows a tap, and "tap03" the uppercut.
    /// Those that throw it in a bout. Either jab key counts, as a tap on either half does.
    std::array<std::string_view, 2> keys = {};
};

inline constexpr PunchGesture rightJab{.punch = Strategy::attack_jab_right,
                                       .half = BoutStep::rightHalf,
                                       .textPlace = {Vec2{0.5f, 0.53f}},
                                       .keys = {"A", "D"}};
inline constexpr PunchGesture leftHook{.punch = Strategy::attack_hook_left,
                                       .half = BoutStep::leftHalf,
                                       .textPlace = wideText,
                                       .swipe = SwipeDirection::Right,
                                       .fingerTarget = {0.8f, 0.24375f},
                                       .wordShown = true,
                                       .keys = {"Z"}};
inline constexpr PunchGesture rightHook{.punch = Strategy::attack_hook_right,
                                        .half = BoutStep::rightHalf,
                                        .textPlace = wideText,
                                        .swipe = SwipeDirection::Left,
                                        .fingerTarget = {0.55f, 0.24375f},
                                        .wordShown = true,
                                        .keys = {"C"}};
/// Q would throw the left uppercut, which this lesson does not teach, as it ignores an upward swipe on the left.
inline constexpr PunchGesture rightUppercut{.punch = Strategy::attack_uppercut_right,
                                            .half = BoutStep::rightHalf,
                                            .textPlace = wideText,
                                            .swipe = SwipeDirection::Up,
                                            .fingerTarget = {0.84625f, 0.5f},
                                            .keys = {"E"}};

/// Waits for one punch. Each punch is practised twice, in two steps whose texts count.
class PunchStep : public BoutStep {
public:
    struct Lesson {
        PunchGesture gesture;
        const char* text;
        const char* textOnceThrown;
        const char* praise;
        float endDelay = 0;
        bool clearsShade = false;
    };

protected:
    explicit PunchStep(const Lesson& taught) : lesson(taught) {}

private:
    void OnTutorialStart() override;
    void OnEnd() override;
    void OnTap(const Gesture&) override { Throw(); }
    void OnSwipe(const SwipeGesture& gesture) override;
    void OnKeys() override;
    void Throw();

    Lesson lesson;
};

struct RightJab : PunchStep {
    RightJab() : PunchStep({rightJab, Texts::RIGHT_JAB, Texts::RIGHT_JAB1, R::Sound::fx_perfect}) {}
};

struct RightJab2 : PunchStep {
    RightJab2() : PunchStep({rightJab, Texts::RIGHT_JAB1, Texts::RIGHT_JAB2, R::Sound::fx_perfect, 0.7f, true}) {}
};

struct LeftHook : PunchStep {
    LeftHook() : PunchStep({leftHook, Texts::LEFT_HOOK, Texts::LEFT_HOOK1, R::Sound::fx_perfect}) {}
};

struct LeftHook1 : PunchStep {
    LeftHook1() : PunchStep({leftHook, Texts::LEFT_HOOK1, Texts::LEFT_HOOK2, R::Sound::fx_good, 1, true}) {}
};

struct RightHook : PunchStep {
    RightHook() : PunchStep({rightHook, Texts::RIGHT_HOOK, Texts::RIGHT_HOOK1, R::Sound::fx_good, 0.5f}) {}
};

struct RightHook2 : PunchStep {
    RightHook2() : PunchStep({rightHook, Texts::RIGHT_HOOK1, Texts::RIGHT_HOOK2, R::Sound::fx_good, 1, true}) {}
};

struct RightUppercut : PunchStep {
    RightUppercut() : PunchStep({rightUppercut, Texts::RIGHT_UPPERCUT, Texts::RIGHT_UPPERCUT1, R::Sound::fx_perfect}) {}
};

struct RightUppercut1 : PunchStep {
    RightUppercut1()
        : PunchStep({rightUppercut, Texts::RIGHT_UPPERCUT1, Texts::RIGHT_UPPERCUT2, R::Sound::fx_good, 1, true}) {}
};

} // namespace Zembra::Korvan::Tutorials
