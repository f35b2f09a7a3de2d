// The game database's upgrades of what earlier builds stored.

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "game/Career/Competitor.h"
#include "game/Career/MatchState.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {

// Brings rows written by earlier builds to the form that the game now reads: championship names
// and texts, icons, and the numbers and keys of boxers. `changeCareer` sends each championship
// through `UpgradeTexts`, which turns the texts parted by "|" into those that `MatchState` and
// `Competitor` write. `changeB_UID` moves numbers down by one and is not repeatable, so
// `isOverchangeB_UID` has to be asked before it. The icon changes store fixed values and can run
// again.
const std::map<int, const char*> championshipNames = {{1, "Novices Championship"},
                                                      {2, "Fighters Championship"},
                                                      {3, "Ultimate Championship"},
                                                      {4, "Warriors Championship"},
                                                      {5, "Heroes Championship"}};

// Has a name because `changeSSIcon` gives this row a new `PropID` as well as an icon.
constexpr int doubleEnergyNo = 136;
const std::map<int, const char*> shopSpecialIcons = {
    {124, "UI/Public_12.UI_shangpin_03"}, {125, "UI/Public_12.UI_shangpin_04"},
    {126, "UI/Public_12.UI_shangpin_05"}, {127, "UI/Public_12.UI_shangpin_02"},
    {128, "UI/Public_12.UI_shangpin_01"}, {doubleEnergyNo, "UI/Public_12.UI_shangpin_06"}};

template <class Row>
Rows<Row> FirstRows(Rows<Row> rows, std::size_t count) {
    // The minimum keeps `resize` from growing a short list with null rows, which the callers would
    // dereference.
    rows.resize(std::min(rows.size(), count));
    return rows;
}

/// These three throw `std::logic_error` for a malformed text.
int NumberAt(const std::vector<std::string>& parts, std::size_t index) {
    const std::optional<int> number = Invariant::ParseInt(parts.at(index));
    if (!number) throw std::invalid_argument("not a number: " + parts[index]);
    return *number;
}

/// From "players|loop|ignore|result,result,...".
std::string UpgradedMatchState(const std::vector<std::string>& parts) {
    constexpr std::ptrdiff_t playersResults = 10; // They used to come last.

    MatchState state;
    state.playerCount = NumberAt(parts, 0);
    state.loopIndex = NumberAt(parts, 1);
    state.ignoreIndex = NumberAt(parts, 2);
    const std::vector<std::string> results = Invariant::Split(parts.at(3), ',');
    for (std::size_t i = 0; i < results.size(); ++i) {
        state.matchResult.push_back(static_cast<MatchState::MatchResult>(NumberAt(results, i)));
    }
    // Of 12 results, numbers 2 to 11 move to the front and 0 and 1 follow. With ten or fewer there
    // is nothing to move, and the check keeps the iterator below from passing the beginning.
    if (std::ssize(results) > playersResults) {
        std::ranges::rotate(state.matchResult, state.matchResult.end() - playersResults);
    }
    return state.ToString();
}

/// From "id,ko,win,draw,lose|...".
std::string UpgradedStandings(const std::string& text) {
    Competitor standings;
    for (const std::string& entry : Invariant::Split(text, '|')) {
        HostLog::Write(entry);
        const std::vector<std::string> parts = Invariant::Split(entry, ',');
        Competitor::CompetitorInfo& info = standings.competitors.emplace_back();
        info.id = parts[0];
        info.ko = NumberAt(parts, 1);
        info.win = NumberAt(parts, 2);
        info.draw = NumberAt(parts, 3);
        info.lose = NumberAt(parts, 4);
    }
    // Points are left at 0: every reader works them out.
    Json json = Json::Parse(standings.ToString());
    for (Json& info : json["competitors"].Items()) info["point"] = 0;
    return json.Dump();
}

/// Changes both texts or neither.
void UpgradeTexts(Career& career) {
    const std::vector<std::string> parts = Invariant::Split(career.MatchState, '|');
    // A text without "|" is either empty or already upgraded, so running the upgrade again leaves
    // it alone.
    if (parts.size() < 2) return;

    // The second part is the loop index. A championship 3 at "0" loses both texts, which reads as
    // not started; championship 1 is converted even at "0".
    if (parts[1] == "0" && career.No != 1) { // It had not started.
        career.MatchState.clear();
        career.Competitor.clear();
        return;
    }
    try {
        // Held in a local until the standings are converted too: if those throw, neither field has
        // been assigned.
        const std::string matchState = UpgradedMatchState(parts);
        HostLog::Write(matchState);
        career.Competitor = UpgradedStandings(career.Competitor);
        career.MatchState = matchState;
        HostLog::Write(career.Competitor);
    } catch (const std::logic_error& error) {
        Dev::Log::E(career.UID + " has malformed texts: " + error.what());
    }
}

} // namespace

void KorvanSqlite::changeCareer() {
    Transact([&] {
        for (const std::shared_ptr<Career>& career : FirstRows(GetCareers(), championshipNames.size())) {
            // Numbers outside the map keep their name; `at` would throw for them.
            if (championshipNames.contains(career->No)) career->Name = championshipNames.at(career->No);
            UpgradeTexts(*career);
            Update(career);
        }
    });
}

void KorvanSqlite::changeSSIcon() {
    Transact([&] {
        for (const std::shared_ptr<Props>& special : FirstRows(GetShopSpectials(), shopSpecialIcons.size())) {
            if (shopSpecialIcons.contains(special->No)) special->Icon = shopSpecialIcons.at(special->No);
            if (special->No == doubleEnergyNo) special->PropID = "ShopSpecial_06";
            Update(special);
        }
    });
}

void KorvanSqlite::changeProfileIcon() {
    const Rows<Props> props = SelectAll<Props>();
    for (const char* id : {"Hair_01", "Moustache_01"}) {
        // An item that the table lacks is skipped.
        if (const std::shared_ptr<Props> prop = GetProps(id, props)) {
            prop->Icon = "UI/Public_05.beard_01";
            Update(prop);
        }
    }
}

bool KorvanSqlite::isOverchangeB_UID() {
    constexpr int lastNoAfterwards = 50;
    const Rows<Boxer> boxers = GetBoxers();
    // The rows are sorted, so the last has the highest number. It is 51 before `changeB_UID` and
    // 50 after it; an empty table needs no change.
    return !boxers.empty() && boxers.back()->No != lastNoAfterwards;
}

void KorvanSqlite::changeB_UID() {
    constexpr int leftOverNo = 51;
    // One transaction, because a table left half shifted would have some of its rows shifted twice
    // by the next run.
    Transact([&] {
        for (const std::shared_ptr<Player>& player : GetPlayers()) {
            player->UID.clear();
            player->ObjectType.clear();
            player->No = 0;
            InsertOrUpdate(player);
        }
        // The list is read in full before the first write, so no row is shifted twice. Number 51
        // is stored as "Boxer_50" with number 50.
        for (const std::shared_ptr<Boxer>& boxer : GetBoxers()) {
            --boxer->No;
            --boxer->orderCol;
            boxer->UID = "Boxer_" + std::to_string(boxer->No);
            InsertOrUpdate(boxer);
        }
        // The shifted rows are stored under their new keys, which leaves the highest old key in
        // place with its old number. That row goes here.
        if (const std::shared_ptr<Boxer> leftOver = GetBoxer(leftOverNo)) Delete(leftOver);
        // The row under his old key now comes first. A player who never had one has just this row, and keeps it.
        if (GetPlayers().size() > 1) Delete(GetPlayer());
    });
}

} // namespace Zembra::Korvan
