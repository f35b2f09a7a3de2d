/*
 * Holds small components that either poll the state of other objects in each frame or act once on
 * a start or a press. Two of them undo only what they did themselves: `blackandfx` keeps the fires
 * that it hid, and `redblood` remembers whether it stopped the camera.
 */
#include "game/Hud/BoutScripts.h"

#include "game/Data/PrefKeys.h"
#include "game/Game/GameEvent.h"
#include "game/Hud/PlayingCommands.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<blackandfx, fireSpin, cAndp, MaskOnClick, getprize, loseAndwin, PlayingTuEn, redblood> registered;

constexpr float darkAboveAlpha = 0.9f;
constexpr float spinDegreesPerSecond = -150;
constexpr Vec2 resultTitleSize{0.2f, 0.08f};

} // namespace

void blackandfx::OnUpdate() {
    if (black->color.a > darkAboveAlpha) {
        // `HideEffect` leaves the reference alone when it finds no fire, so a fire hidden earlier
        // is not forgotten during further dark frames.
        player1RageWidgets.HideEffect(f1);
        player2RageWidgets.HideEffect(f2);
        return;
    }
    for (Ref<SceneObject>* hidden : {&f1, &f2}) {
        if (const Ref<SceneObject> fire = std::exchange(*hidden, nullptr)) fire->SetActive(true);
    }
}

void fireSpin::OnUpdate() {
    Spin(player1Rage->Owner());
}

void fireSpin::Spin(SceneObject& object) {
    // The angle follows the frame time: a frame of 0.02 seconds turns the object by -3 degrees.
    object.SetLocalRotation(object.LocalRotation() * FromEuler({0, 0, spinDegreesPerSecond * Time::Delta()}));
}

void MaskOnClick::TapDown() {
    GameEvent::Post(GameEvent::PlayerBlock);
}

void MaskOnClick::TapUp() {
    GameEvent::Post(GameEvent::Playeridle);
}

void MaskOnClick::OnCreate() {
    GetComponent<HitArea>()->pressed.Add({this, [](bool isDown) { isDown ? TapDown() : TapUp(); }});
}

void loseAndwin::OnStart() {
    title->GetComponent<Stretch>()->relativeSize = resultTitleSize;
}

void PlayingTuEn::OnStart() {
    if (Prefs::GetInt(PrefKeys::T_Punch) == 1) UI_Tutorial->SetActive(false);
}

void redblood::OnUpdate() {
    const bool isPaused = pause->IsActive();
    punch->color.a = isPaused ? 0 : 1;
    if (isPaused) {
        blood->color.a = 0;
        // The mark has to add up over the frames of a pause. In the second one the camera is
        // already off, and a plain assignment would clear the mark and leave the shake off
        // afterwards.
        hasStoppedCamera |= camera->IsEnabled();
        camera->SetEnabled(false);
    } else if (std::exchange(hasStoppedCamera, false)) {
        camera->SetEnabled(true);
    }
}

} // namespace Zembra::Korvan
