#pragma once

#include "host/scene/Component.h"

#include <string>
#include <vector>

namespace Zembra::Korvan {

struct GameEvent;

/// Brings a spectator to his feet at a knock-down, at the bell and at the end of the bout: he plays one of his
/// reactions once, over the clip he watches by, and then goes back to it. Each spectator starts a little later
/// than the one before, by a share of `latestStart` that his place in the hall decides, so no two neighbours rise
/// in step; the game's random numbers are left alone.
class ViewerReaction : public Component {
public:
    std::vector<std::string> seated{"rise_01", "rise_02"}; ///< Clips for one who sits, on a layer above his own.
    std::vector<std::string> standing{"roar_01", "roar_02", "roar_03"};
    float latestStart = 0.7f; ///< Seconds of game time after the moment by which the slowest has begun.

    void Describe(Fields& fields) override {
        fields("seated", seated)("standing", standing)("latestStart", latestStart);
    }

private:
    void OnCreate() override;
    void OnGameEvent(const GameEvent& event);
    Routine React(float delay, std::string clip);

    int reactions = 0; ///< So far in this scene; each picks the next of his clips.
};

} // namespace Zembra::Korvan
