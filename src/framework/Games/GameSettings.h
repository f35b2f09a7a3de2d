#pragma once

namespace Zembra::inline Games {

/// Base of a game's settings.
class GameSettings {};

} // namespace Zembra::inline Games
