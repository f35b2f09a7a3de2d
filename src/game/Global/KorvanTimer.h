#pragma once

#include "framework/CS/DontDestroy.h"

namespace Zembra::Korvan {

/// Checks the limited offer once in each run, in its first frame. It must come before the main menu, which gives the
/// offer up for good when it finds none running.
class KorvanTimer : public DontDestroy<KorvanTimer> {
public:
    /// The keys of the game's background timers.
    struct Session {
        static constexpr const char* gymRefresh = "00001";
        static constexpr const char* limitedTimeOffer = "00002";
    };

private:
    void OnUpdate() override;

    bool first = true;
};

} // namespace Zembra::Korvan
