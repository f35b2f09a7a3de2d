/*
 * Buffers input in two sets of events, so that what happens during a frame does not change that
 * frame's answers. The Feed functions append to one set, and BeginFrame moves it into the other.
 * The queries read that second set, and the Swallow functions trim it, so whoever asks after a
 * swallow no longer finds the event.
 */
#include "host/input/Input.h"

#include "host/core/Scoped.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Zembra::inline Host::Input {
namespace {

struct Events {
    std::vector<FingerEvent> fingers;
    std::vector<KeyEvent> keys;
    std::vector<WheelEvent> wheels;
};

struct Queue {
    Events fed;
    Events frame;
};

bool IsKey(const KeyEvent& event, std::string_view key) {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF,
    // and a byte of UTF-8 may be negative as a plain char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Typed text is no key: the text "a" does not match the key "A", though a press named "a"
    // does.
    return event.kind != KeyEvent::Kind::Text && std::ranges::equal(event.value, key, {}, lower, lower);
}

bool HasKeyEvent(KeyEvent::Kind kind, std::string_view key) {
    return std::ranges::any_of(Keys(), [&](const KeyEvent& event) { return event.kind == kind && IsKey(event, key); });
}

} // namespace

void Feed(const FingerEvent& event) {
    Scoped<Queue>().fed.fingers.push_back(event);
}

void Feed(KeyEvent event) {
    Scoped<Queue>().fed.keys.push_back(std::move(event));
}

void Feed(const WheelEvent& event) {
    Scoped<Queue>().fed.wheels.push_back(event);
}

bool KeyWentDown(std::string_view key) {
    return HasKeyEvent(KeyEvent::Kind::Down, key);
}

bool KeyWentUp(std::string_view key) {
    return HasKeyEvent(KeyEvent::Kind::Up, key);
}

bool PointerWentDown() {
    return std::ranges::count(Fingers(), FingerEvent::Phase::Down, &FingerEvent::phase) > 0;
}

int KeyPresses() {
    return static_cast<int>(std::ranges::count_if(
        Keys(), [](const KeyEvent& event) { return event.kind == KeyEvent::Kind::Down && !IsKey(event, backKey); }));
}

const std::vector<FingerEvent>& Fingers() {
    return Scoped<Queue>().frame.fingers;
}

const std::vector<KeyEvent>& Keys() {
    return Scoped<Queue>().frame.keys;
}

const std::vector<WheelEvent>& Wheels() {
    return Scoped<Queue>().frame.wheels;
}

void BeginFrame() {
    Queue& queue = Scoped<Queue>();
    // Replaces the previous frame's events even when nothing was fed, and leaves the fed set
    // empty.
    queue.frame = std::exchange(queue.fed, {});
}

void Swallow() {
    Scoped<Queue>().frame = {};
}

void SwallowKey(std::string_view key) {
    // Releases stay, so KeyWentUp still answers for a swallowed key, while Down and Repeat go.
    std::erase_if(Scoped<Queue>().frame.keys,
                  [key](const KeyEvent& event) { return event.kind != KeyEvent::Kind::Up && IsKey(event, key); });
}

} // namespace Zembra::inline Host::Input
