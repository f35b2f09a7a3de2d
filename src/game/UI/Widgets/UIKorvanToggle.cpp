/*
 * Switches between two looks and tells listeners. `Toggle` goes through `SetState`, which stores
 * the state, redraws and then raises `onStateChange`. Writing `state` directly does neither until
 * `Refresh` is called.
 */
#include "game/UI/Widgets/UIKorvanToggle.h"

#include "framework/Devs/Dev.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIKorvanToggle> registered;

} // namespace

void UIKorvanToggle::SetState(bool value) {
    state = value;
    Refresh();
    // Raised last, so listeners see the new look, and raised even when the value is the one it
    // already had.
    onStateChange(*this);
}

void UIKorvanToggle::Toggle() {
    Dev::Log::D("<color=#cccfff> State : ", state ? "True" : "False", "</color>");
    SetState(!state);
}

void UIKorvanToggle::Refresh() {
    if (state1Text) state1Text->color = state ? activeColor : inactiveColor;
    if (state2Text) state2Text->color = state ? inactiveColor : activeColor;
    // Unlike the labels, both objects must be set, as they are used without a check.
    state1->SetActiveRecursively(state);
    state2->SetActiveRecursively(!state);
}

void UIKorvanToggle::Describe(Fields& fields) {
    fields("state1", state1)("state2", state2)("state1Text", state1Text)("state2Text", state2Text);
    fields("activeColor", activeColor)("inactiveColor", inactiveColor)("state", state);
}

} // namespace Zembra::Korvan
