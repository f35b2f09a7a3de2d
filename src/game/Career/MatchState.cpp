/*
 * Keeps a round robin's results in one flat table and lets the computer's boxers catch up with the
 * schedule cycle by cycle. Reads and writes go through `MatchIndex`, which turns a pair in either
 * order into its place and answers -1 for no pair. `Loop` counts each boxer's bouts with
 * `MatchedCount`, picks opponents with `NextOpponent` and stores the outcomes with `Fight`.
 * `Describe` names the four fields that are stored as JSON.
 */
#include "game/Career/MatchState.h"

#include "framework/Datas/Json/JsonParser.h"
#include "framework/Devs/Dev.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zembra::Korvan {

// Replaces the table and the cycle count but leaves `onFight` as it was. Four competitors give 4 *
// 3 / 2 = 6 pairs and `ignoreIndex` 3.
void MatchState::Init(int count) {
    playerCount = count;
    matchResult.assign(TotalMatch(count), MatchResult::NONE);
    loopIndex = 0;
    ignoreIndex = count - 1;
}

int MatchState::MatchIndex(int a, int b) const {
    if (a == b || InvalidPlayer(a) || InvalidPlayer(b)) return -1;
    // With four competitors, 3 has places 0 to 2, 2 has 3 and 4, and 1 has 5; so the pair 1 and 2
    // is at 3 + 1 = 4.
    return IndexStart(std::max(a, b)) + std::min(a, b);
}

MatchState::MatchResult MatchState::ResultOf(int a, int b) const {
    const int index = MatchIndex(a, b);
    return InvalidMatch(index) ? MatchResult::NONE : matchResult[index];
}

int MatchState::NextOpponent(int player) const {
    for (int other = 0; other < player; ++other) {
        if (ResultOf(player, other) == MatchResult::NONE) return other;
    }
    return -1;
}

// The stored values are not turned round: against a higher index, `Win` is the other's win. The
// loop stops before the last index, so with four competitors 0 to 2 have two results each, and 3
// has three.
std::vector<MatchState::MatchResult> MatchState::MatchResults(int player) const {
    std::vector<MatchResult> results;
    for (int other = 0; other < playerCount - 1; ++other) {
        if (other != player) results.push_back(ResultOf(player, other));
    }
    return results;
}

int MatchState::MatchedCount(int player) const {
    const auto isFought = [](MatchResult result) { return result != MatchResult::NONE; };
    return static_cast<int>(std::ranges::count_if(MatchResults(player), isFought));
}

// The player's own bouts count too, so running every cycle is not enough. An empty table counts as
// done.
bool MatchState::IsDone() const {
    return std::ranges::count(matchResult, MatchResult::NONE) == 0;
}

// The indices may come in either order, but `result` must be as the higher one sees it. A second
// call for the same pair overwrites the first.
int MatchState::Fight(int largeIndex, int smallIndex, MatchResult result) {
    const int index = MatchIndex(largeIndex, smallIndex);
    if (!InvalidMatch(index)) matchResult[index] = result;
    return index;
}

void MatchState::Loop() {
    Dev::Log::D("Loop");
    if (loopIndex >= playerCount - 1) return;
    ++loopIndex;

    for (int player = 0; player < playerCount; ++player) {
        const int done = MatchedCount(player);
        Dev::Log::D(fmt::format("player:{},doneCount:{},cycle:{}", player, done, loopIndex));
        // With four competitors, cycle 1 has 1 and 2 each meet 0, and cycle 2 has 2 meet 1.
        // Opponents are sought only below the boxer, so a low index may have to wait for a higher
        // one to reach him.
        for (int bout = done; bout < loopIndex; ++bout) {
            const int opponent = NextOpponent(player);
            if (opponent < 0 || player == ignoreIndex || opponent == ignoreIndex) break;
            const int index = Fight(player, opponent, onFight ? onFight(player, opponent) : MatchResult::Draw);
            Dev::Log::D(fmt::format("player:{},nextOpponent:{},fightIndex:{}", player, opponent, index));
        }
    }
}

void MatchState::FromString(const std::string& text) {
    if (text.empty()) return;
    auto parsed = JsonParser::JsonToObject<MatchState>(text);
    // The JSON does not hold the delegate, so it is carried over before the assignment would
    // replace it. Parsing into a separate object leaves this one unchanged if the text throws.
    parsed.onFight = onFight;
    *this = parsed;
}

std::string MatchState::ToString() const {
    return JsonParser::ObjectToJson(*this);
}

void MatchState::Describe(Fields& fields) {
    fields("playerCount", playerCount)("matchResult", matchResult)("loopIndex", loopIndex)("ignoreIndex", ignoreIndex);
}

} // namespace Zembra::Korvan
