#pragma once

#include <string>
#include <vector>

/// The developer scenes: each tries one service of the framework or the game, and reports to the debug log.
namespace Zembra::Korvan::DevScenes {

/// The folder of their layouts and test data, for `EngineOptions::extraContent`.
std::string ContentFolder();
/// Sorted. Each scene is named after its component.
std::vector<std::string> Names();

} // namespace Zembra::Korvan::DevScenes
