#pragma once

#include "game/Game/KorvanCommand.h"

namespace Zembra::Korvan {

/// Shows or hides the limited offer's pop-up.
class LimitedShow : public KorvanCommand {
public:
    explicit LimitedShow(bool shown) : show(shown) {}

    void Execute(Commander& commander, const std::any& argument) override;

private:
    bool show;
};

/// Opens a 48-hour offer, 99 times in 100, unless one is running; shows the offer's button while one is.
class LimitedCheck : public KorvanCommand {
public:
    void Execute(Commander& commander, const std::any& argument) override;
};

} // namespace Zembra::Korvan
