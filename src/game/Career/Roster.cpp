/*
 * Turns the career and boxer rows into ordered lists of boxer numbers, kept both by championship
 * and as one continuous run. `PlaceOf` needs only the championship's own list, while `UnlockedBy`
 * finds a position in the run by adding up the sizes of the championships before it. Nothing is
 * sorted here, so the careers must come in the order in which they are played.
 */
#include "game/Career/Roster.h"

#include "framework/CS/Invariant.h"
#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {

/// Saved careers have been played so: beating one of its opponents frees that opponent, where the others free the
/// next.
constexpr int championshipThatFreesTheBeaten = 3;

} // namespace

Roster Roster::Read(KorvanSqlite& database) {
    return Of(database.GetCareers(), database.GetBoxers());
}

Roster Roster::Of(const Rows<Career>& careers, const Rows<Boxer>& boxers) {
    std::map<std::string, int> noOf;
    // If a `UID` occurs twice, the first row's number stays.
    for (const std::shared_ptr<Boxer>& boxer : boxers) noOf.try_emplace(boxer->UID, boxer->No);
    Roster roster;
    for (const std::shared_ptr<Career>& career : careers) {
        Championship& championship = roster.championships.emplace_back(Championship{career->UID, career->No, {}});
        for (const std::string& uid : Invariant::Split(career->Boxers, ',')) {
            const auto no = noOf.find(uid);
            // A listed boxer without a row is skipped, so the later ones move up a place and the
            // championship counts fewer competitors.
            if (no != noOf.end()) championship.boxerNos.push_back(no->second);
        }
        roster.run.insert(roster.run.end(), championship.boxerNos.begin(), championship.boxerNos.end());
    }
    return roster;
}

std::optional<Roster::Place> Roster::PlaceOf(const Boxer& boxer) const {
    const auto championship = std::ranges::find(championships, boxer.Career, &Championship::uid);
    if (championship == championships.end()) return std::nullopt;
    const auto listed = std::ranges::find(championship->boxerNos, boxer.No);
    if (listed == championship->boxerNos.end()) return std::nullopt;
    // The player is not in the list, hence the 1 added: the third of five listed boxers has place
    // 3 among 6.
    const int competitors = static_cast<int>(championship->boxerNos.size()) + 1;
    return Place{static_cast<int>(listed - championship->boxerNos.begin()) + 1, competitors};
}

std::optional<int> Roster::UnlockedBy(int careerNo, int opponentIndex) const {
    const auto championship = std::ranges::find(championships, careerNo, &Championship::no);
    if (championship == championships.end() || opponentIndex < 0) return std::nullopt;
    std::size_t first = 0;
    for (auto earlier = championships.begin(); earlier != championship; ++earlier) first += earlier->boxerNos.size();
    // If the first two championships have 3 and 4 boxers, beating index 2 of the first gives 0 + 2
    // + 1 = 3, the second's first boxer. In the third, index 0 gives 3 + 4 + 0 = 7, the beaten
    // boxer himself.
    const std::size_t freed =
        first + static_cast<std::size_t>(opponentIndex) + (careerNo == championshipThatFreesTheBeaten ? 0 : 1);
    return freed < run.size() ? std::optional(run[freed]) : std::nullopt;
}

int Roster::LastBoxerNo() const {
    return run.empty() ? 0 : run.back();
}

} // namespace Zembra::Korvan
