#pragma once

#include "game/Collision/CollisionTrigger.h"
#include "host/render/Camera.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

class BoxerController;

/// On "_Game", after `ragepunchts`: makes a rage punch an event. While the combination runs, the puncher's fists
/// trail fire. The bout's hints keep quiet through it, since the other boxer can neither block nor dodge, and through
/// a knock-down and its count, which no block or dodge answers either. Its last blow, the one in slow motion, draws
/// the camera in, and where it lands it bursts and the screen flashes.
///
/// It changes nothing in the fight: it only looks at the boxers and the slow motion.
class RagePunchShow : public Component {
public:
    Ref<Camera> camera; ///< The bout's camera, whose view narrows on the last blow.
    Ref<Sprite> flash;  ///< A full-screen sprite, clear while nothing lands.
    std::string burst = "Particles/fx_rage_hit";
    float burstSeconds = 0.7f; ///< Game time, so that it lingers in the slow motion.
    float pushIn = 0.78f;      ///< The share of the field of view that the player's last blow leaves.
    /// The same for the opponent's, which throws the player back towards the lens: the camera draws in less.
    float opponentPushIn = 0.94f;
    float pushSeconds = 0.22f;    ///< Real time to draw in,
    float releaseSeconds = 0.45f; ///< and to draw back.
    float flashSeconds = 0.35f;   ///< Real time for the flash to fade.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCollisionEvent(const CollisionTrigger::CollisionEvent& event);

    /// The boxer whose rage punch runs; null when none does.
    static Ref<BoxerController> Puncher();
    /// His last blow is under way.
    bool InFinale() const;
    void Ignite(const Ref<BoxerController>& boxer, bool isOn);

    Ref<BoxerController> puncher; ///< As last seen.
    bool hasLanded = false;       ///< The last blow has burst already.
    bool hintsHeld = false;
    float baseFieldOfView = 0;
    float push = 0;     ///< 0 at the ordinary view, 1 when drawn in.
    float pushedTo = 1; ///< The share of the view that the present push leaves.
    float flashLeft = 0;
};

} // namespace Zembra::Korvan
