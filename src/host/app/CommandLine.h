#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace Zembra::inline Host {

/// A program's `main`: `declare` adds its options, then `run` does its work and answers the exit status.
/// Bad options and any exception end in one line on standard error and a status other than 0.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& declare,
               const std::function<int()>& run);

/// Adds "--size WxH".
void AddSizeOption(CLI::App& app, int& width, int& height);

} // namespace Zembra::inline Host
