/*
 * Registers the classes of the shop's specials when the program starts, and has three of them set
 * their coefficient in the preferences when they are used.
 */
#include "game/Stores/StoreItems.h"

#include "game/Data/KorvanPref.h"

namespace Zembra::Korvan::inline Stores {
namespace {
const Registered<DoubleRewards, GymVIPA, GymVIPB, AllSkills, FullCustomization, DoubleEnergy> registered;
}

void DoubleRewards::OnUse(IStore&) {
    KorvanPref::GetInstance().coefPlayReward = 2;
}

void GymVIPA::OnUse(IStore&) {
    KorvanPref::GetInstance().coefTrainingTimes = 2;
}

void GymVIPB::OnUse(IStore&) {
    KorvanPref::GetInstance().coefTrainingCost = 0.5f;
}

} // namespace Zembra::Korvan::inline Stores
