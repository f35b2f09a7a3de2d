/*
 * Defines each tutorial as a chain of step types, handed to `StartTutorials` in the order they are
 * to be played. The steps hold all the behaviour, so adding, dropping or moving a lesson is a
 * change to these lists. The three exercise chains differ only in their first step and share
 * `gymDone` as their last.
 */
#include "game/Tutorials/KorvanTutorialManager.h"

#include "framework/Devs/Dev.h"
#include "game/Tutorials/DefenceSteps.h"
#include "game/Tutorials/ExerciseSteps.h"
#include "game/Tutorials/GaugeSteps.h"
#include "game/Tutorials/PunchSteps.h"
#include "game/Tutorials/TourSteps.h"

namespace Zembra::Korvan {
namespace {
const Registered<KorvanTutorialManager> registered;
}

using namespace Tutorials;

void KorvanTutorialManager::PlayingTutorial() {
    Dev::Log::D("PlayingTutorial");
    // The order within a pair matters: `RightJab` leaves the text `RIGHT_JAB1` on the card, and
    // `RightJab2` opens with that same text.
    StartTutorials<PlayingPrepare, TTS, Welcome, RightJab, RightJab2, LeftHook, LeftHook1, RightHook, RightHook2,
                   RightUppercut, RightUppercut1, DodgeLeft, DodgeRight, KnockDown, Clinch, Clinching, HpSt, StaSt,
                   Rage, Punch>();
}

void KorvanTutorialManager::ProfileTutorial() {
    Dev::Log::D("ProfileTutorial");
    StartTutorials<ProfileFirst, TryItOn, TapGreen, OtherItems, ProfileEnd>();
}

void KorvanTutorialManager::GymTutorial() {
    Dev::Log::D("GtmTutorial");
    StartTutorials<GymFirst, Tutorials::DailyTraining, ImproveYou, Tutorials::RagePunch, PassiveSkils, NeedVip,
                   GymEnd>();
}

void KorvanTutorialManager::SandbagTutorial() {
    Dev::Log::D("SandbagTutorial");
    StartTutorials<gymSandbag, gymDone>();
}

void KorvanTutorialManager::ReflexBagTutorial() {
    Dev::Log::D("ReflexBagTutorial");
    StartTutorials<gymReflexBag, gymDone>();
}

void KorvanTutorialManager::DeepSquatTutorial() {
    Dev::Log::D("DeepSquatTutorial");
    StartTutorials<gymDeepSquat, gymDone>();
}

} // namespace Zembra::Korvan
