#pragma once

#include "game/Commands/PopupCommands.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan {

/// Turns the help carousel to its next page, or to the one before.
class HelpNext : public InstantCommand {
public:
    explicit HelpNext(bool forward) : next(forward) {}

private:
    void Run() override;

    bool next;
};

/// Shows the text of a help page; without a page, it leaves the text alone.
class HelpUpdateContent : public InstantCommand {
public:
    explicit HelpUpdateContent(std::shared_ptr<Help> page) : help(std::move(page)) {}

private:
    void Run() override;

    std::shared_ptr<Help> help;
};

} // namespace Zembra::Korvan
