/*
 * Waits for a random moment of the game clock, then plays one clip that fits the spectator's seat
 * and material. `Watch` draws the moment first and the clip after it, both from his own
 * `HallRandom`, so another order of draws would change what he does in the same bout.
 */
#include "game/Arena/ViewerController.h"

#include "host/animation/ClipPlayer.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<ViewerController> registered;

// A spectator makes up his mind when the game clock passes a moment between these, and then waits a little longer.
constexpr float earliestChoice = 3, latestChoice = 15;
constexpr float hesitation = 1;

ViewerController::Strategy AnyOf(HallRandom& random, std::initializer_list<ViewerController::Strategy> clips) {
    return clips.begin()[random.Range(0, static_cast<int>(clips.size()))];
}

} // namespace

bool ViewerController::Man() const {
    const Ref<MeshRenderer> renderer = Owner().GetComponentInChildren<MeshRenderer>();
    const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    // A spectator without a renderer or a material counts as a man.
    return !material || material->name.find("woman") == std::string::npos;
}

void ViewerController::RandomTime() {
    animationTime = Random().Range(earliestChoice, latestChoice);
}

HallRandom& ViewerController::Random() {
    if (!random) random.emplace(Owner().Position(), Time::Now());
    return *random;
}

Routine ViewerController::Watch() {
    RandomTime();
    // At game time 5 with the moment drawn at 12, he waits 7 + 1 = 8 seconds; if the moment has
    // passed, only the 1 second is left.
    co_await Wait(std::max(0.0f, animationTime - static_cast<float>(Time::Now())) + hesitation);
    const std::string clip = EnumName(PickClip());
    if (const Ref<ClipPlayer> player = GetComponent<ClipPlayer>(); player && player->Has(clip)) player->Play(clip);
}

ViewerController::Strategy ViewerController::PickClip() {
    using enum Strategy;
    if (onlySit) {
        return Man() ? AnyOf(Random(), {cheersit_01, cheersit_02, cheersit_03, watchsit_01})
                     : AnyOf(Random(), {cheersit_01, watchsit_01});
    }
    return AnyOf(Random(), {cheerstand_01, Man() ? cheerstand_02 : watchstand_01});
}

} // namespace Zembra::Korvan
