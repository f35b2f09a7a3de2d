#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zembra::Korvan {

/// A case of `korvan-trial damage` in which what is stored or installed passes every check of its format but is
/// wrong: see docs/trials.md. It throws, saying what the game did instead, when the game does not answer as it should.
struct WrongState {
    std::string name;
    std::function<void(const std::string& shotFolder)> befall;
};

std::vector<WrongState> WrongStates();
/// Those that try the set of copies: links out of the folder, play's tables lost, lost settings, damage at every start
/// and odd old settings.
std::vector<WrongState> SetFindings();

} // namespace Zembra::Korvan
