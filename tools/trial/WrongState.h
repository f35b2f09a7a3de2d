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

} // namespace Zembra::Korvan
