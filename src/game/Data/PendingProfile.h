#pragma once

#include <string>

/// What the player has chosen on the naming screen in this run; empty until then. Once there is a nation, the database
/// writes both into the player's row whenever it lists the boxers. Main thread only.
namespace Zembra::Korvan::PendingProfile {

inline std::string name;
inline std::string nation; ///< A `NationId`.

} // namespace Zembra::Korvan::PendingProfile
