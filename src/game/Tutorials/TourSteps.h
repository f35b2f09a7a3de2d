#pragma once

#include "game/Tutorials/KorvanTutorial.h"

/// The two tours of the boxer's scene: of the customisation, and of the gym panel.
namespace Zembra::Korvan::Tutorials {

/// One text, with the highlight on what it speaks of, until a tap anywhere.
class TourStep : public KorvanTutorial {
public:
    struct Highlight {
        Vec2 offset, size; ///< In shares of the screen.
    };
    struct Stop {
        const char* text;
        Place textPlace = {};
        std::optional<Highlight> frame = {};
    };

    explicit TourStep(const Stop& shown) : stop(shown) {}

protected:
    /// A place for the text that leaves more room for the prompt below it.
    static constexpr Vec2 raised{0.5f, 0.55f};

    void OnTutorialStart() override;

private:
    Stop stop;
};

/// What the highlight shows can be pressed meanwhile, so the player may do as the text says; the rage punch and skill
/// slots only once the tour is over.
class ProfileStep : public TourStep {
public:
    using TourStep::TourStep;

private:
    void OnTutorialStart() override;
};

struct ProfileFirst : ProfileStep {
    ProfileFirst()
        : ProfileStep({Texts::CUSTOMIZE, {.size = Vec2{0.93f, 0.5f}}, Highlight{{0.25f, 0.43f}, {0.48f, 0.83f}}}) {}
};

struct TryItOn : ProfileStep {
    TryItOn()
        : ProfileStep({Texts::TRYITON, {raised, Vec2{0.65f, 0.5f}}, Highlight{{0.353f, 0.42f}, {0.24f, 0.35f}}}) {}
};

class TapGreen : public ProfileStep {
public:
    TapGreen()
        : ProfileStep({Texts::TAPGREEN, {raised, Vec2{0.65f, 0.5f}}, Highlight{{0.353f, 0.31f}, {0.2f, 0.09f}}}) {}

private:
    void OnTap(const Gesture& gesture) override;
};

struct OtherItems : ProfileStep {
    OtherItems()
        : ProfileStep({Texts::OTHERITEMS, {raised, Vec2{0.8f, 0.6f}}, Highlight{{0.247f, 0.69f}, {0.42f, 0.13f}}}) {}
};

/// Hands the screen back. It never ends: the preference "ProfileEnd" stands for its done flag.
class ProfileEnd : public KorvanTutorial {
    void OnTutorialStart() override;
};

/// Nothing can be pressed meanwhile: a tap meant for the text must not spend coins or an exercise.
class GymStep : public TourStep {
public:
    using TourStep::TourStep;

protected:
    void OnTutorialStart() override;
};

struct GymFirst : GymStep {
    GymFirst() : GymStep({Texts::GYMFIRST}) {}
};

struct DailyTraining : GymStep {
    DailyTraining()
        : GymStep({Texts::DAILYTRAIN, {.size = Vec2{0.8f, 0.65f}}, Highlight{{0.718f, 0.81f}, {0.52f, 0.2f}}}) {}
};

struct ImproveYou : GymStep {
    ImproveYou()
        : GymStep({Texts::IMPROVEYOU, {raised, Vec2{0.9f, 0.85f}}, Highlight{{0.72f, 0.461f}, {0.5f, 0.55f}}}) {}
};

struct RagePunch : GymStep {
    RagePunch()
        : GymStep({Texts::RAGEPUNCH, {.size = Vec2{0.8f, 0.6f}}, Highlight{{0.07125f, 0.0852f}, {0.07125f, 0.11f}}}) {}
};

struct PassiveSkils : GymStep {
    PassiveSkils()
        : GymStep({Texts::PASSIVESKILS, {.size = Vec2{0.8f, 0.6f}}, Highlight{{0.805f, 0.0852f}, {0.07125f, 0.11f}}}) {}
};

/// Its frame goes round the way to the shop, which the title bar keeps by the screen's right edge in every shape.
class NeedVip : public GymStep {
public:
    NeedVip() : GymStep({Texts::NEEDVIP, {.size = Vec2{0.7f, 0.5f}}, Highlight{{0.9f, 0.942f}, {0.13f, 0.08f}}}) {}

private:
    void OnTutorialStart() override;
};

class GymEnd : public GymStep {
public:
    GymEnd() : GymStep({Texts::GYMEND, {.size = Vec2{0.7f, 0.5f}}}) {}

private:
    void OnEnd() override { SetActive({overlay}, false); }
};

} // namespace Zembra::Korvan::Tutorials
