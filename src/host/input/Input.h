#pragma once

#include "host/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zembra::inline Host {

/// One step of one finger. The mouse is a finger.
struct FingerEvent {
    /// `Cancel` ends a touch without a click or a gesture.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = 0;
    Vec2 position{0};   ///< Interface units from the lower left corner.
    double seconds = 0; ///< When it happened, on any steady clock: only differences count.
};

/// A key going down or up, or text being typed.
struct KeyEvent {
    enum class Kind { Down, Repeat, Up, Text };

    Kind kind = Kind::Down;
    std::string value; ///< The key's name ("Escape", "A", "Return"), or the text in UTF-8.
};

/// A turn of the mouse wheel.
struct WheelEvent {
    Vec2 position{0};  ///< Of the pointer, in interface units from the lower left corner.
    float notches = 0; ///< Away from the player is positive; a fine wheel gives fractions.
};

/// What the player does. Whatever is fed between two frames belongs to the second.
namespace Input {

inline constexpr std::string_view backKey = "Escape";

void Feed(const FingerEvent& event);
void Feed(KeyEvent event);
void Feed(const WheelEvent& event);

/// Whether it happened in this frame. Key names are compared without regard to case.
bool KeyWentDown(std::string_view key);
bool KeyWentUp(std::string_view key);
bool PointerWentDown();
/// How many keys went down in this frame, the back key aside; a key held down counts once.
int KeyPresses();

/// This frame's events, oldest first.
const std::vector<FingerEvent>& Fingers();
const std::vector<KeyEvent>& Keys();
const std::vector<WheelEvent>& Wheels();

/// Makes what was fed this frame's input.
void BeginFrame();
/// Hides this frame's input from the game, for an overlay that has taken it.
void Swallow();
/// Hides one key's presses in this frame, for the part of the host that has answered them.
void SwallowKey(std::string_view key);

} // namespace Input
} // namespace Zembra::inline Host
