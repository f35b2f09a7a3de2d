/*
 * Rebuilds a championship from its row, applies results to it and writes it back. The standings in
 * `competitor` and the bouts in `matchState` use the same indices, and `Fight` changes both
 * together, so results should go through it. `players` runs parallel to them and supplies the
 * names and records. Changes stay in memory until `Update` turns both halves into text and stores
 * the row.
 */
#include "game/Career/CareerManager.h"

#include "framework/CS/Invariant.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Random.h"

#include <algorithm>

namespace Zembra::Korvan {

int CareerManager::StatInfo::CompareTo(const StatInfo& other) const {
    // The subtraction is reversed so that more points sort first: 7 points against 4 give 4 - 7 =
    // -3, which is negative and ranks higher.
    const int byPoints = other.competitorInfo.point() - competitorInfo.point();
    return byPoints != 0 ? byPoints : Invariant::Compare(boxerInfo->Name(), other.boxerInfo->Name());
}

CareerManager::CareerManager(std::shared_ptr<Career> row) : career(std::move(row)) {
    if (!career) throw std::invalid_argument("a championship needs a row");
    // Comes before the texts are read, because an empty `Competitor` text leaves the fresh
    // standings in place.
    StartAfresh();
    competitor.FromString(career->Competitor);
    matchState.FromString(career->MatchState);
    // Set after `StartAfresh`, which replaces the whole match state. The callback holds `this`, so
    // the object must stay where it is while the callback is in use.
    matchState.onFight = [this](int larger, int smaller) { return OnFight(larger, smaller); };

    KorvanSqlite& database = KorvanSqlite::GetInstance();
    playerInfo = database.GetPlayerInfo();
    players = database.GetBoxers(competitor.Ids());
}

void CareerManager::StartAfresh() {
    // Boxers "12,7,30" give three entries and the player after them: his index is 3, and the match
    // state is made for 4.
    competitor = Competitor(Invariant::Split(career->Boxers, ','));
    matchState = MatchState(competitor.PlayerIndex() + 1);
}

std::shared_ptr<BoxerInfo> CareerManager::NextOpponent() const {
    const int index = NextOpponentIndex();
    if (index < 0) return nullptr;
    for (const std::shared_ptr<BoxerInfo>& each : players) {
        if (each->boxer->UID == competitor.OpponentId(index)) return each;
    }
    return nullptr;
}

std::vector<CareerManager::StatInfo> CareerManager::GetStatInfos() const {
    std::vector<StatInfo> lines;
    // Pairs by index, and so relies on `players` having the order of `competitor.Ids()`.
    for (std::size_t i = 0; i < players.size(); ++i) lines.push_back({players[i], competitor.competitors.at(i)});
    std::ranges::stable_sort(lines, [](const StatInfo& a, const StatInfo& b) { return a.CompareTo(b) < 0; });
    return lines;
}

int CareerManager::PlayerRank() const {
    int rank = 0;
    for (const StatInfo& line : GetStatInfos()) {
        ++rank;
        // The player's line is known by the type of its record, not by its id.
        if (std::dynamic_pointer_cast<Korvan::Player>(line.boxerInfo->boxer)) break;
    }
    return rank;
}

void CareerManager::Fight(int playerIndex, int opponentIndex, MatchResult result, int playerKo, int opponentKo) {
    if (playerIndex == -1 || opponentIndex == -1) return;
    Competitor::CompetitorInfo& first = competitor.competitors.at(playerIndex);
    Competitor::CompetitorInfo& second = competitor.competitors.at(opponentIndex);

    first.ko += playerKo;
    second.ko += opponentKo;
    // The result is mirrored, so each bout adds one to a tally of both sides.
    if (result == MatchResult::Win) {
        ++first.win;
        ++second.lose;
    } else if (result == MatchResult::Lose) {
        ++first.lose;
        ++second.win;
    } else if (result == MatchResult::Draw) {
        ++first.draw;
        ++second.draw;
    }
    matchState.Fight(playerIndex, opponentIndex, result);
}

CareerManager::MatchResult CareerManager::OnFight(int playerIndex, int opponentIndex) {
    constexpr MatchResult lots[] = {MatchResult::Win, MatchResult::Lose, MatchResult::Draw};
    const MatchResult result = lots[Random::Range(0, static_cast<int>(std::size(lots)))];
    // Bouts drawn by lot add no knockouts to either side.
    Fight(playerIndex, opponentIndex, result, 0, 0);
    return result;
}

void CareerManager::LoopForPlayer() {
    // Each of 4 competitors has 3 opponents, so the cap is 3; a player with 2 bouts behind him
    // brings the others to cycle 2. A loss that was not recorded leaves the count, and thus the
    // target, unchanged.
    const int cycles = std::min(matchState.MatchedCount(PlayerIndex()), matchState.playerCount - 1);
    while (matchState.loopIndex < cycles) Loop();
}

void CareerManager::Reset() {
    StartAfresh();
    Update();
}

void CareerManager::Update() {
    career->MatchState = matchState.ToString();
    career->Competitor = competitor.ToString();
    KorvanSqlite::GetInstance().Update(career);
}

} // namespace Zembra::Korvan
