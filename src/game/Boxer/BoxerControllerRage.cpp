// The rage punch, from the puncher's side and from the victim's.

#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/RagePunchs/RagePunchTiming.h"
#include "host/core/Random.h"
#include "host/prefs/Prefs.h"

#include <optional>

namespace Zembra::Korvan {
namespace {

using enum Strategy;

/// What a rage punch does to its victim.
struct RageReaction {
    std::optional<Strategy> lastBlow; ///< The blow that counts; any, where there is none.
    Strategy stagger;
    float seconds; ///< At least as long as his take.
};
/// By the rage punch's number, from 1.
constexpr RageReaction rageReactions[] = {
    {std::nullopt, block_broken_left, 1.45f},
    {attack_hook_right_down, clinch_dizziness, 5},
    {attack_hook_left, block_broken_left, 1.5f},
    {attack_uppercut_right, block_broken_right, 1.5f},
};

/// The takes that show a rage punch's last blow and the victim's reaction to it, by the rage punch's number.
struct RageTakes {
    Strategy blow, taken;
};
constexpr RageTakes rageTakes[] = {
    {ragepunch01_hit, ragepunch01_hited},
    {ragepunch02_hit, ragepunch02_hited},
    {ragepunch03_hit, ragepunch03_hited},
    {ragepunch04_hit, ragepunch04_hited},
};

/// Those of the rage punch that started last; none for a number out of range.
std::optional<RageTakes> TakesOfLastRagePunch() {
    const int number = Prefs::GetInt(PrefKeys::RagePunch, 1);
    if (number < 1 || number > std::ssize(rageTakes)) return std::nullopt;
    return rageTakes[number - 1];
}

/// That `Skill_1` doubles the first rage punch's blow.
constexpr float luckyBlowChance = 0.333f;

/// Absent in a scene without rage punches.
template <class T>
Ref<T> OfGame() {
    const Ref<KorvanGameInfo> gameInfo = KorvanGameInfo::Existing();
    return gameInfo ? gameInfo->GetComponent<T>() : nullptr;
}

void SetSlowMotion(bool isOn) {
    if (const Ref<ragepunchts> slowMotion = OfGame<ragepunchts>()) slowMotion->SetEnabled(isOn);
}

} // namespace

void BoxerController::RagePunch(Callback<> rageEffect, std::vector<Strategy> strategies) {
    StartRoutine(RunRagePunch(std::move(rageEffect), std::move(strategies)));
}

Routine BoxerController::RunRagePunch(Callback<> rageEffect, std::vector<Strategy> strategies) {
    ragePunching = true;
    opponent->isOppentPunch = true;
    BoxerAnimationHelper::StopAction(opponent->Owner());
    BoxerAnimationHelper::DoAction(opponent->Owner(), idle_normal);
    opponent->SetIsEnable(false);

    for (const Strategy& code : strategies) {
        if (!ragePunching) break;
        BoxerAnimationHelper::StopAction(Owner());
        const bool isLast = &code == &strategies.back();
        if (const std::optional<RageTakes> takes = TakesOfLastRagePunch(); isLast && takes) take = {code, takes->blow};
        DoStrategy(code);
        if (isLast) {
            SetSlowMotion(true);
            opponent->isEnable = true;
        }
        co_await Wait(BoxerAnimationHelper::GetClipLength(Owner(), Shown(code)));
    }
    EndRagePunch();
    if (ragePunching) rageEffect();
    ragePunching = false;
}

void BoxerController::EndRagePunch() {
    opponent->isOppentPunch = false;
    SetSlowMotion(false);
    if (const Ref<ragepunchtime> gate = OfGame<ragepunchtime>()) gate->Setrpt();
}

void BoxerController::ReactToRagePunch() {
    isOppentPunch = false;
    const int number = Prefs::GetInt(PrefKeys::RagePunch, 1);
    if (number < 1 || number > std::ssize(rageReactions)) return;
    const RageReaction& reaction = rageReactions[number - 1];
    const Strategy blow = opponent->lastAttackStrategy;
    BoxerAnimationHelper::StopAction(Owner());
    idle();
    if (reaction.lastBlow && reaction.lastBlow != blow) return;

    const bool dizzies = reaction.stagger == clinch_dizziness;
    const std::optional<RageTakes> takes = TakesOfLastRagePunch();
    if (reaction.lastBlow) DoStrategy(idle_stand);
    if (takes) take = {reaction.stagger, takes->taken};
    if (!dizzies) DoStrategy(reaction.stagger);

    const bool isLucky = number == 1 && opponent->HasSkill("Skill_1") && Random::Value() < luckyBlowChance;
    const int blows = IsBoutScene() ? 1 + isLucky + opponent->HasSkill("Skill_2") : 0;
    // A boxer who has gone down takes no further blow.
    for (int i = 0; i < blows && isEnable; ++i) AcceptOpponentDoStrategy(opponent, blow);

    if (!isEnable) return;
    if (dizzies) {
        Dizzness(reaction.seconds);
    } else {
        StartRoutine(ShakeOffRagePunch(reaction.seconds));
    }
}

Routine BoxerController::ShakeOffRagePunch(float seconds) {
    co_await Wait(seconds);
    isOppentPunch = false;
    idle();
}

} // namespace Zembra::Korvan
