/*
 * Watches for a boxer in a rage punch and dresses it up with burning fists, a narrowing view, a
 * burst and a flash. `OnUpdate` notices when the puncher changes and moves the view and the flash
 * along; `OnCollisionEvent` only marks the landing and starts the flash, which later updates fade.
 * Both rely on `InFinale`, which takes an enabled `ragepunchts` as the sign of the last blow.
 */
#include "game/Game/RagePunchs/RagePunchShow.h"

#include "framework/Events/EventManager.h"
#include "framework/Particles/ParticleManager.h"
#include "game/Animation/BoxerTrailController.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/RagePunchs/RagePunchTiming.h"
#include "game/Hud/BigMoments.h"
#include "game/Hud/BoutHints.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<RagePunchShow> registered;

/// The flash's strongest alpha: it tints the blow, and never hides it.
constexpr float flashAlpha = 0.55f;

// Eases at both ends: 0, 0.5 and 1 stay as they are, while 0.25 becomes about 0.16.
float SmoothStep(float share) {
    return share * share * (3 - 2 * share);
}

} // namespace

void RagePunchShow::Describe(Fields& fields) {
    fields("camera", camera)("flash", flash)("burst", burst)("burstSeconds", burstSeconds)("pushIn", pushIn);
    fields("opponentPushIn", opponentPushIn);
    fields("pushSeconds", pushSeconds)("releaseSeconds", releaseSeconds)("flashSeconds", flashSeconds);
}

void RagePunchShow::OnStart() {
    EventManager::GetInstance().Register<CollisionTrigger::CollisionEvent>({this, &RagePunchShow::OnCollisionEvent});
    // Each later view is worked out from this value, so pushes cannot add up.
    if (camera) baseFieldOfView = camera->fieldOfView;
}

Ref<BoxerController> RagePunchShow::Puncher() {
    const KorvanGameInfo& game = KorvanGameInfo::GetInstance();
    for (const Ref<BoxerController>& boxer : {game.player1BoxerController, game.player2BoxerController}) {
        if (boxer && boxer->ragePunching) return boxer;
    }
    return nullptr;
}

bool RagePunchShow::InFinale() const {
    const Ref<ragepunchts> slowMotion = GetComponent<ragepunchts>();
    return puncher && slowMotion && slowMotion->IsEnabled();
}

void RagePunchShow::Ignite(const Ref<BoxerController>& boxer, bool isOn) {
    if (!boxer) return;
    if (const Ref<BoxerTrailController> trails = boxer->GetComponent<BoxerTrailController>()) trails->Ignite(isOn);
}

void RagePunchShow::OnUpdate() {
    // Runs only when the puncher changes. `pushedTo` is kept when he becomes null, so that the
    // view eases back from the same narrowing.
    if (const Ref<BoxerController> now = Puncher(); now != puncher) {
        Ignite(puncher, false);
        Ignite(now, true);
        puncher = now;
        hasLanded = false;
        if (now) pushedTo = now->playerIndex == 1 ? pushIn : opponentPushIn;
    }

    if (const bool big = IsBigMomentRunning(); big != hintsHeld) blockAnddodge::Getinstence().hold(hintsHeld = big);

    // Real time, because the last blow runs in slow motion, which would stretch these effects.
    const float real = Time::RealDelta();
    const float before = push;
    push = InFinale() ? std::min(1.0f, push + real / pushSeconds) : std::max(0.0f, push - real / releaseSeconds);
    // Testing `before` as well gives one last write when `push` reaches 0, which restores the
    // exact base view; after that the camera is left alone.
    if (camera && (push > 0 || before > 0)) {
        // At a base of 60, a `pushedTo` of 0.78 and a `push` of 0.5, the view is 60 * (1 - 0.22 *
        // 0.5) = 53.4.
        camera->fieldOfView = baseFieldOfView * (1 - (1 - pushedTo) * SmoothStep(push));
    }

    if (flash && flashLeft > 0) {
        flashLeft = std::max(0.0f, flashLeft - real);
        // Squared below, so the flash drops fast at first: at half its time the alpha is 0.55 *
        // 0.25, about 0.14.
        const float share = flashLeft / flashSeconds;
        flash->color.a = flashAlpha * share * share;
    }
}

// No more updates come to finish the effects, so the view, flash, fists and hints are put back at
// once.
void RagePunchShow::OnDisable() {
    if (camera && push > 0) camera->fieldOfView = baseFieldOfView;
    if (flash) flash->color.a = 0;
    Ignite(puncher, false);
    if (std::exchange(hintsHeld, false)) blockAnddodge::Getinstence().hold(false);
    puncher = nullptr;
    push = flashLeft = 0;
}

void RagePunchShow::OnCollisionEvent(const CollisionTrigger::CollisionEvent& event) {
    if (!InFinale() || hasLanded || !event.sceneObject) return;
    // The blow that lands on the puncher himself is the other's, and a guard takes the burst out of it.
    if (event.sceneObject->GetLayer() == puncher->Owner().GetLayer() || puncher->opponent->IsBlock()) return;
    // Set only past the checks above, so a blocked blow does not use up the burst.
    hasLanded = true;
    ParticleManager::GetInstance().Play(burst, event.collision.point, burstSeconds);
    flashLeft = flashSeconds;
}

} // namespace Zembra::Korvan
