/*
 * Parses a program's options and runs its body inside one `try`, so that a failure of either
 * becomes an exit status: 2 for bad options, 1 for other exceptions. `AddSizeOption` throws during
 * the parse, so a bad size ends in 2.
 */
#include "host/app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Zembra::inline Host {

int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& declare,
               const std::function<int()>& run) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    CLI::App app(description, name);
    app.set_version_flag("--version", name + " " KORVAN_VERSION);
    try {
        declare(app);
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        // Requests such as --help arrive as exceptions too. `Success` derives from `ParseError`,
        // so it must be caught first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << name << ": " << error.what() << " (try --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

void AddSizeOption(CLI::App& app, int& width, int& height) {
    const auto read = [&width, &height](const std::string& text) {
        constexpr int least = 100, most = 8192;
        char rest = 0;
        // The `%c` catches anything after the height: "640x480p" converts three items and is
        // refused.
        const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        if (!parsed || std::min(width, height) < least || std::max(width, height) > most) {
            throw CLI::ValidationError("--size", "\"" + text + "\" is no size such as 1280x720");
        }
    };
    app.add_option_function<std::string>("--size", read, "The picture's size (default 1280x720)")->type_name("WxH");
}

} // namespace Zembra::inline Host
