/*
 * Swaps the clip of the shared crowd source for the venue's `bed` while enabled, and keeps the old
 * one in `before` to put back.
 */
#include "game/Arena/VenueCrowd.h"

#include "game/Game/SoundManager.h"

namespace Zembra::Korvan {
namespace {

const Registered<VenueCrowd> registered;

} // namespace

void VenueCrowd::OnEnable() {
    crowd = SoundManager::GetInstance().GetAudioSource(R::Sound::fx_spectators);
    if (!crowd || !bed) return;
    before = crowd->clip;
    crowd->clip = bed;
}

void VenueCrowd::OnDisable() {
    if (crowd && crowd->clip == bed) crowd->clip = before;
    crowd = nullptr;
    before = nullptr;
}

} // namespace Zembra::Korvan
