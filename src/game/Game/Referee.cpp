/*
 * Builds three judges' cards from the round statistics. GetReferees makes the judges, which differ
 * only in name and strictness; the shared constructor fills the whole card at once through Judge
 * and JudgeScore, and GetTotal later just sums a side's row. The random deductions are drawn
 * during construction, so a card reads the same however often it is asked.
 */
#include "game/Game/Referee.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Platform/Platform.h"
#include "game/Utils/Res.h"
#include "host/core/Random.h"

#include <numeric>

namespace Zembra::Korvan {
namespace {

/// What a round is worth to a side.
enum Score { Outclassed = 6, DownOften = 7, UpLate = 8, UpEarly = 9, Full = 10 };

// The order of the tests matters: getting up twice gives 7 whatever was landed, and one knock-down
// survived gives 8, or 9 if getUp3 was counted. Only then are punches compared: with 10 landed
// against 21 the side gets 6, against 20 still 10.
int BaseScore(const PlayerStats& own, const PlayerStats& other) {
    if (own.getUp > 1) return DownOften;
    if (own.getUp == 1 && own.knockedDown == 1) return own.getUp3 == 0 ? UpLate : UpEarly;
    return other.landed > 2 * own.landed ? Outclassed : Full;
}

} // namespace

std::vector<std::shared_ptr<Referee>> Referee::GetReferees() {
    Platform::ShowAdsBanner_right();
    Platform::ShowSmall();
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_win);

    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    const RoundManager& rounds = RoundManager::GetInstance();
    return {std::make_shared<Referee1>(gameInfo, rounds), std::make_shared<Referee2>(gameInfo, rounds),
            std::make_shared<Referee3>(gameInfo, rounds)};
}

Referee::Referee(std::string judgeName, float pointOffChance, const KorvanGameInfo& gameInfo,
                 const RoundManager& roundManager)
    : name(std::move(judgeName)), strictness(pointOffChance),
      boxers{gameInfo.player1BoxerController->boxerInfo, gameInfo.player2BoxerController->boxerInfo} {
    Judge(roundManager);
}

void Referee::Judge(const RoundManager& roundManager) {
    Dev::Log::D("Judge");
    for (int round = 0; round < ROUND_COUNT; ++round) {
        for (int side = 0; side < PLAYER_COUNT; ++side)
            playerScores[side][round] = JudgeScore(roundManager, side, round);
    }
}

int Referee::JudgeScore(const RoundManager& roundManager, int side, int round) const {
    // roundStats may be shorter than the card's twelve rounds, so this keeps the index below in
    // range.
    if (round >= std::ssize(roundManager.roundStats)) return 0;
    const auto& stats = roundManager.roundStats[round].playerStats;
    // A strictness of 0.8 puts the threshold at 0.2, while 0 puts it at 1, which no draw from 0 to
    // 1 exceeds.
    const int penalty = Random::Value() > 1 - strictness ? 1 : 0;
    // The floor holds after the deduction: 6 less 1 is still 6, while 10 becomes 9.
    return std::max<int>(Outclassed, BaseScore(stats[side], stats[1 - side]) - penalty);
}

int Referee::GetTotal(int side) const {
    return std::accumulate(playerScores.at(side).begin(), playerScores.at(side).end(), 0);
}

Referee1::Referee1(const KorvanGameInfo& gameInfo, const RoundManager& roundManager)
    : Referee(Res::Str::JUDGER_1, 0, gameInfo, roundManager) {}

Referee2::Referee2(const KorvanGameInfo& gameInfo, const RoundManager& roundManager)
    : Referee(Res::Str::JUDGER_2, 0.8f, gameInfo, roundManager) {}

Referee3::Referee3(const KorvanGameInfo& gameInfo, const RoundManager& roundManager)
    : Referee(Res::Str::JUDGER_3, 0.6f, gameInfo, roundManager) {}

} // namespace Zembra::Korvan
