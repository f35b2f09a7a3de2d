#pragma once

namespace Zembra::inline Inputs::inline Gestures {

/// Base of a game's own gestures. Taps and swipes are recognised by the host.
class Gesture {};

} // namespace Zembra::inline Inputs::inline Gestures
