#pragma once

#include "game/Arena/HallRandom.h"
#include "host/scene/Component.h"

#include <optional>

namespace Zembra::Korvan {

/// A spectator. He takes up one clip that suits him, at random, and keeps to it for the rest of the scene. His
/// chances are the hall's own, not the fight's.
class ViewerController : public Component {
public:
    /// Named like the clips.
    enum class Strategy {
        cheersit_01,
        cheersit_02,
        cheersit_03,
        cheerstand_01,
        cheerstand_02,
        cheerstand_03,
        cheerstand_04,
        cheerstand_05,
        watchsit_01,
        watchsit_02,
        watchsit_03,
        watchstand_01,
        watchstand_02,
        watchstand_03,
        watchstand_04,
        watchstand_05
    };

    bool onlySit = false;

    void Describe(Fields& fields) override { fields("onlySit", onlySit); }

    /// True unless the name of the material holds "woman".
    bool Man() const;
    /// Draws the moment of the game clock at which he makes up his mind.
    void RandomTime();

private:
    void OnStart() override { StartRoutine(Watch()); }
    Routine Watch();
    Strategy PickClip();
    HallRandom& Random();

    float animationTime = 0;
    std::optional<HallRandom> random; ///< Seeded where and when he first draws.
};

} // namespace Zembra::Korvan
