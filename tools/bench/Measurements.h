#pragma once

#include "players/Seat.h"

namespace Zembra::Korvan {

/// Something measured, with its target. The texts are literals.
struct Figure {
    enum class Target { AtMost, AtLeast, None };

    const char* name;
    double value;
    const char* unit;
    Target target = Target::None;
    double limit = 0;

    bool MeetsTarget() const {
        return target == Target::AtLeast ? value >= limit : target == Target::None || value <= limit;
    }
};

using Figures = std::vector<Figure>;

/// What a measurement starts from, in a process of its own.
struct Bench {
    std::string dataFolder;     ///< Empty at first.
    double startUpMilliseconds; ///< What a program of this size takes to reach `main`.
    bool isBrief;               ///< Only to show that the measurements work: they play no longer than they must.
};

struct Measurement {
    std::string name;
    std::function<Figures(const Bench&)> take;
};

std::vector<Measurement> AllMeasurements();

} // namespace Zembra::Korvan
