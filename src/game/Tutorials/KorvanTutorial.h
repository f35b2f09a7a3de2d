#pragma once

#include "framework/SceneObjects/SceneObjectPool.h"
#include "framework/Tutorials/AbsTutorial.h"
#include "framework/UI/UISwitcher.h"
#include "game/UI/Widgets/Tweeners.h"
#include "game/Utils/R.h"
#include "game/Utils/Res.h"
#include "host/input/Gestures.h"
#include "host/ui/Anchor.h"

#include <optional>

namespace Zembra::Korvan::Tutorials {

namespace Texts = Res::Str::Tutorials;

/// Where an object of the overlay goes, in shares of its container. What is left out stays as it is.
struct Place {
    std::optional<Vec2> offset = {};
    std::optional<Vec2> size = {};
};

/// Base of the game's steps. They know their scene's overlay by the names of its objects, which the scene's registry
/// must list. A step's class name is part of its stored done flag, so none may be renamed.
class KorvanTutorial : public AbsTutorial {
public:
    /// Ends the step after that much game time.
    void EndTutorialDelay(float delay);

protected:
    static constexpr const char* overlay = R::SceneObject::UI_Tutorial;
    static constexpr const char* card = "frame01"; ///< It holds the next two.
    static constexpr const char* lessonLabel = "tutorial_text";
    static constexpr const char* continueLabel = "tutorial_continue";
    static constexpr const char* highlight = "tutorial_frame";
    static constexpr const char* leftFinger = "figer01";
    static constexpr const char* rightFinger = "inv_finger02";

    Ref<UISwitcher> uiSwitcher = &UISwitcher::GetInstance();
    Ref<SceneObjectPool> goPool = &SceneObjectPool::GetInstance();

    void OnEnd() override {}

    /// From now until its end, every tap anywhere reaches `OnTap`, and every swipe `OnSwipe`.
    void ListenForTaps();
    void ListenForSwipes();
    /// Ends the step, unless it is guarded.
    virtual void OnTap(const Gesture& gesture);
    virtual void OnSwipe(const SwipeGesture&) {}
    /// Once a frame until the step's end. A step that waits for a tap takes the release of any key but the back key
    /// for one, so that a card that asks for a touch goes on at a key too; a step that teaches a key of the bout
    /// listens for that key instead.
    virtual void OnKeys();

    /// The guard keeps a quick player from dismissing what he has not had the time to read.
    void StartGuard();
    bool IsGuarded() const;

    void SetActive(std::initializer_list<const char*> names, bool active) const;
    void SetText(const char* label, const char* text) const;
    void Put(const char* name, const Place& place) const;

    /// Takes the highlight to a place at once, or onto a widget in that many seconds. Neither shows it.
    void JumpHighlight(Vec2 offset, Vec2 size) const;
    void AimHighlight(const char* widget, float seconds) const;
    void StopHighlight() const;

    /// Aim a tweener at a widget, and have its object measure as that widget does.
    static void SetTweenAnchor(TweenAnchor& tweenAnchor, Anchor& anchor);
    static void SetTweenStretch(TweenStretch& tweenStretch, Stretch& stretch);

    static void Run(Tweener& tweener, Tweener::Style style, float seconds);

private:
    void OnUpdate() override;
    void RunHighlight(float seconds) const;
};

} // namespace Zembra::Korvan::Tutorials
