/*
 * Gives the steps of the tutorial's bout their common stage: it clears old hints, fills the card,
 * moves the pointing fingers, passes on clicks and bout events, and places the two boxers. A
 * lesson begins with `Teach`, which clears first, so a step has to show its own hints after that
 * call. Widgets are looked up by name when they are needed and not kept. Both kinds of listener
 * fall silent once the step has ended.
 */
#include "game/Tutorials/BoutStep.h"

#include "framework/Async/Handler.h"
#include "framework/CS/Invariant.h"
#include "framework/Events/EventManager.h"
#include "framework/UI/UIActionHandler.h"
#include "game/SceneScripts/dianji.h"
#include "game/Utils/R.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan::Tutorials {
namespace {

constexpr float coverSeconds = 2;
constexpr float slideSeconds = 1;

void LiftCover(SceneObjectPool& goPool) {
    // Every step asks for this, and the tween would bring the cover back to lift it again.
    const Ref<SceneObject> black = goPool.Find("loadblack");
    if (!black->IsActiveSelf()) return;
    black->SetActive(false);
    goPool.FindComponent<TweenAnchor>("loadup")->SetEnabled(true);
}

} // namespace

void BoutStep::InitPlaying() {
    uiSwitcher->ShowPopup(panel);
    for (const ScreenHalf& half : {leftHalf, rightHalf}) {
        for (const char* hint : {half.finger, half.label, half.shade}) uiSwitcher->HidePopup(hint);
    }
    for (const char* hint : {R::SceneObject::dodge01_tutorial, R::SceneObject::inv_dodge02_tutorial,
                             R::SceneObject::clinch_tutorial, highlight}) {
        uiSwitcher->HidePopup(hint);
    }
    Blink(false);
    SetActive({"tap03", "arena", "light"}, false);

    // It belongs to the registry: the step may have ended by then.
    SceneObjectPool& pool = *goPool;
    Handler::GetInstance().HandleDelay({&pool, [&pool] { LiftCover(pool); }}, coverSeconds);
}

void BoutStep::Teach(const char* text, const Place& textPlace, const char* prompt, float cardHeight) {
    InitPlaying();
    SetActive({openingScreen}, false);
    ShowCard(true);
    SetText(lessonLabel, text);
    SetText(continueLabel, prompt);
    // Emptied, so that a lesson without keys does not show those of the last one.
    SetText(keyHint, "");
    Put(lessonLabel, textPlace);
    // Moves the card up or down only; its sideways place stays.
    goPool->FindComponent<Anchor>(card)->relativeOffset.y = cardHeight;
}

void BoutStep::ShowCard(bool shown) const {
    SetActive({card, lessonLabel, continueLabel, keyHint}, shown);
}

// Empty keys are left out, so a button without a key adds nothing. "A" and "D" give "Keys: A or
// D", "Right" alone gives "Key: Right arrow", and no key at all clears the label.
void BoutStep::NameKeys(std::initializer_list<std::string_view> keys, const char* label) const {
    std::vector<std::string> names;
    for (const std::string_view key : keys) {
        if (!key.empty()) names.push_back(key == "Right" ? "Right arrow" : std::string(key));
    }
    const std::string text = (names.size() > 1 ? "Keys: " : "Key: ") + Invariant::Join(names, " or ");
    SetText(label, names.empty() ? "" : text.c_str());
}

// The result is a view into the hit area's own `key`, so it should be used before that changes. A
// button that is not found counts as one without a key.
std::string_view BoutStep::KeyOf(const char* button) const {
    const Ref<HitArea> area = goPool->FindComponent<HitArea>(button);
    return area ? std::string_view(area->key) : std::string_view();
}

void BoutStep::Point(const ScreenHalf& half, const char* word, bool wordShown) const {
    SetText(half.label, word);
    // The word is the finger's child, and shows with it.
    uiSwitcher->ShowPopup(half.finger);
    // Has to follow the finger, which would bring the word back.
    if (!wordShown) uiSwitcher->HidePopup(half.label);
}

void BoutStep::Slide(const ScreenHalf& half, Vec2 target, bool wordShown) const {
    Point(half, Texts::SLIDE, wordShown);
    TweenAnchor& tweenAnchor = *goPool->FindComponent<TweenAnchor>(half.finger);
    // Set before `Run`, so that the first pass already heads for the new target.
    tweenAnchor.to = target;
    Run(tweenAnchor, Tweener::Style::Loop, slideSeconds);
}

void BoutStep::StopSliding(const ScreenHalf& half) const {
    // Switches off the tween alone: the finger stays on the screen.
    goPool->FindComponent<TweenAnchor>(half.finger)->SetEnabled(false);
}

void BoutStep::Blink(bool on) const {
    goPool->FindComponent<dianji>(blinker)->SetEnabled(on);
    SetActive({blinker}, on);
}

void BoutStep::ListenForClicks(const char* widget) {
    // The lambda keeps the pointer and not the text, so the name must live as long as the
    // subscription, as a constant does. Clicks on other widgets arrive here too; they return
    // false, as does a click after the step's end.
    UIActionHandler::GetInstance().Subscribe(*this, [this, widget](UIAction, const std::string&, UIEvent& source) {
        if (HasEnded() || source.Name() != widget) return false;
        OnClick();
        return true;
    });
}

void BoutStep::ListenForGameEvents() {
    const auto hear = [this](const GameEvent& event) {
        if (!HasEnded()) OnGameEvent(event);
    };
    EventManager::GetInstance().Register<GameEvent>({this, hear});
}

// The scene must hold this boxer under its name, as the result is dereferenced unchecked by design
// of a reference return.
BoxerController& BoutStep::Player() const {
    return *goPool->FindComponent<TutorialBoxerController>(R::SceneObject::player1);
}

BoxerController& BoutStep::Opponent() const {
    return *goPool->FindComponent<TutorialBoxerController>(R::SceneObject::player2);
}

void BoutStep::PlaceBoxers(Vec3 player, Vec3 opponent, float playerHeading) const {
    Player().Owner().SetPosition(player);
    Player().Owner().SetEuler({0, playerHeading, 0});
    Opponent().Owner().SetPosition(opponent);
    // Half a turn from the player: a heading of 57 gives the opponent 237.
    Opponent().Owner().SetEuler({0, playerHeading + 180, 0});
}

} // namespace Zembra::Korvan::Tutorials
