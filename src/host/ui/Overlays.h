#pragma once

#include "host/core/Signal.h"

#include <string>

namespace Zembra::inline Host {

class Painter;

/// What the host itself shows over the game: notices, a card, a toast and the text entry. All run in real time.
namespace Overlays {

/// Covers the game and takes all input while it counts `seconds` down, then calls `closed`.
/// A card that is still up is closed first.
void ShowCard(std::string title, std::string text, float seconds, Callback<> closed);
bool IsCardShown();

/// A short line that takes no input, in place of the last one.
void ShowToast(std::string text);

/// Every text that is shown now.
std::vector<std::string> Texts();

/// Whether one of them keeps the input from the game.
bool IsModal();

/// Moves them on by a frame, and lets them hear its input.
void Step();
void Paint(Painter& painter);

} // namespace Overlays
} // namespace Zembra::inline Host
