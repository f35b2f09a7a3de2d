#include "framework/Cameras/CameraShake.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Game/GameManager.h"
#include "host/input/Input.h"
#include "host/time/Time.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Films the round girl during the rest, from one spot and then from another; from then on a press ends the rest.
/// It sits below her, so that it runs only while she is in the ring.
class roundgirlcamera : public Component {
public:
    Ref<SceneObject> roundgirl; ///< The point looked at.
    Ref<SceneObject> camerahoder, playingcamera;
    Ref<SceneObject> girl1, girl2; ///< The two spots.
    Ref<Label> round_TTS;          ///< Invites the press.

    void Describe(Fields& fields) override {
        fields("roundgirl", roundgirl)("camerahoder", camerahoder)("playingcamera", playingcamera);
        fields("girl1", girl1)("girl2", girl2)("round_TTS", round_TTS);
    }

private:
    static constexpr float firstShotSeconds = 4;

    void OnEnable() override {
        camerahoder->GetComponent<Tracer>()->SetEnabled(false);
        playingcamera->GetComponent<CameraShake>()->SetEnabled(false);
        last = Time::Now();
    }

    // Late, so that the camera aims at where her clip has put her in this frame.
    void OnLateUpdate() override {
        GameManager& bout = *GameManager::GetInstance();
        // A clinch that the bell broke up may still be carrying the boxers.
        bout.player1->SetPosition(bout.player1RestPosition);
        bout.player2->SetPosition(bout.player2RestPosition);

        const bool isSecondShot = Time::Now() - last >= firstShotSeconds;
        camerahoder->SetPosition((isSecondShot ? girl2 : girl1)->Position());
        playingcamera->LookAt(roundgirl->Position());
        round_TTS->SetEnabled(isSecondShot);
        if (isSecondShot && Input::PointerWentDown()) {
            bout.grest = true;
            bout.EndRest();
        }
    }

    double last = 0; ///< When the rest began.
};

namespace {
const Registered<roundgirlcamera> registered;
}

} // namespace Zembra::Korvan
