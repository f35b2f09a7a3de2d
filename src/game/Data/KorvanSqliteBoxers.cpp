// The game database's lists of boxers.

#include "game/Career/Roster.h"
#include "game/Commands/NamingCommands.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"
#include "host/core/Log.h"
#include "host/core/Random.h"

namespace Zembra::Korvan {
namespace {

// Turns the rows of tables Boxer, Player and Props into lists of `BoxerInfo`. Boxers are sorted by
// `No` first, and much of the rest works with positions in that order: `LastUnlocked` finds one,
// and `RotatedOpponents` starts its circle at one. Depending on the list, the player stands before
// the boxers, after them or inside the circle. Building the plain list or a circle also stores a
// pending name and nation, so these calls can write to the database.
constexpr int firstBoxerNo = 2; ///< Where `adaptOpponentInfosNo` counts from.

template <class Row>
void AppendModels(BoxerInfos& list, const Rows<Row>& rows, const Rows<Props>& props) {
    for (const std::shared_ptr<Row>& row : rows) list.push_back(std::make_shared<BoxerInfo>(row, props));
}

/// -1 when all are locked.
int LastUnlocked(const Rows<Boxer>& boxers) {
    // With five boxers of which the last two are locked, the index goes 4, 3, 2 and stops. An
    // empty list starts at -1 and skips the loop.
    int index = static_cast<int>(boxers.size()) - 1;
    while (index >= 0 && boxers[index]->Locked) --index;
    return index;
}

} // namespace

Rows<Boxer> KorvanSqlite::GetBoxers() {
    return SortedBy(SelectAll<Boxer>(), &Boxer::No);
}

std::shared_ptr<Boxer> KorvanSqlite::GetBoxer(int no) {
    std::shared_ptr<Boxer> boxer = FindRow(SelectAll<Boxer>(), &Boxer::No, no);
    if (boxer) HostLog::Write(boxer->Name + "<color=#cccfff>!!!!!!!!!!!</color>");
    return boxer;
}

BoxerInfos KorvanSqlite::GetBoxers(const std::vector<std::string>& ids) {
    const Rows<Boxer> boxers = GetBoxers();
    BoxerInfos list;
    for (const std::string& id : ids) {
        // Entries follow the order of `ids`: an unknown id is skipped, and a repeated one gives
        // two entries.
        if (const auto row = FindRow(boxers, &Boxer::UID, id)) list.push_back(std::make_shared<BoxerInfo>(row));
    }
    list.push_back(GetPlayerInfo());
    return list;
}

std::shared_ptr<Player> KorvanSqlite::GetPlayer() {
    const Rows<Player> players = GetPlayers();
    // The cast is not checked at run time: the debug player's `boxer` has to be a `Player`.
    return players.empty() ? std::static_pointer_cast<Player>(KorvanSceneParam::GetDebugPlayer()->boxer) : players[0];
}

std::shared_ptr<BoxerInfo> KorvanSqlite::GetPlayerInfo() {
    const Rows<Player> players = GetPlayers();
    if (players.empty()) return KorvanSceneParam::GetDebugPlayer();
    return std::make_shared<BoxerInfo>(players[0], SelectAll<Props>());
}

// Reading, changing and storing share one transaction. With no stored player, `change` gets the
// debug player's row, which is then inserted.
void KorvanSqlite::ChangePlayer(const std::function<void(const std::shared_ptr<Player>&)>& change) {
    Transact([&] {
        const std::shared_ptr<Player> player = GetPlayer();
        change(player);
        InsertOrUpdate(player);
    });
}

BoxerInfos KorvanSqlite::ReadPlayersThenStorePending(const Rows<Props>& props) {
    BoxerInfos players;
    AppendModels(players, GetPlayers(), props);
    // The nation is the switch: a pending name alone is not stored, while a pending nation without
    // a name keeps the stored name.
    if (!players.empty() && !NewNation::nation.empty()) {
        Transact([&] {
            const std::shared_ptr<Player> player = GetPlayer();
            const std::string name = InitPlayerInfoDone::name.empty() ? player->Name : InitPlayerInfoDone::name;
            // Leaves only the lambda: unchanged values cost no write, and the list is still
            // returned.
            if (player->Name == name && player->Nation == NewNation::nation) return;
            player->Name = name;
            player->Nation = NewNation::nation;
            InsertOrUpdate(player);
        });
    }
    return players;
}

BoxerInfos KorvanSqlite::GetBoxerInfos() {
    const Rows<Props> props = SelectAll<Props>();
    BoxerInfos list = ReadPlayersThenStorePending(props);
    AppendModels(list, GetBoxers(), props);
    return list;
}

// Unlike `GetBoxerInfos`, this stores no pending name or nation.
BoxerInfos KorvanSqlite::GetBoxerInfosWithPlayer() {
    const Rows<Props> props = SelectAll<Props>();
    BoxerInfos list;
    AppendModels(list, GetPlayers(), props);
    AppendModels(list, GetBoxers(), props);
    return list;
}

std::shared_ptr<BoxerInfo> KorvanSqlite::RandomBoxer() {
    BoxerInfos list = GetBoxerInfos();
    // Boxers come last and sorted, so this takes the highest-numbered one out of the draw. The
    // fallback below can still return him.
    if (!list.empty()) list.pop_back();
    std::erase_if(list, [](const std::shared_ptr<BoxerInfo>& entry) { return entry->boxer->Locked; });
    // The tutorial's bout needs somebody.
    return list.empty() ? OutoFightOppent() : list[Random::Range(0, static_cast<int>(list.size()))];
}

std::shared_ptr<BoxerInfo> KorvanSqlite::OutoFightOppent() {
    const Rows<Boxer> boxers = GetBoxers();
    if (boxers.empty()) throw ContentError("table Boxer has no rows");
    // With all of them locked, -1 becomes 0 and the first boxer is taken.
    return std::make_shared<BoxerInfo>(boxers[std::max(0, LastUnlocked(boxers))], SelectAll<Props>());
}

std::shared_ptr<BoxerInfo> KorvanSqlite::GetDebugOppent() {
    return KorvanSceneParam::GetDebugOpponent();
}

BoxerInfos KorvanSqlite::RotatedOpponents(const Rows<Boxer>& boxers, int start) {
    const Rows<Props> props = SelectAll<Props>();
    const BoxerInfos players = ReadPlayersThenStorePending(props);
    const int count = static_cast<int>(boxers.size());
    // Callers may pass -1 or a position past the end. Without boxers this gives 0, and the loop
    // with its `% count` does not run.
    start = std::max(0, std::min(start, count - 1));
    const int lastBoxerNo = Roster::Read(*this).LastBoxerNo();

    BoxerInfos list;
    for (int step = 0; step < count; ++step) {
        // Five boxers from start 3 come out as positions 3, 4, 0, 1, 2.
        const std::shared_ptr<Boxer>& row = boxers[(start + step) % count];
        list.push_back(std::make_shared<BoxerInfo>(row, props));
        // The player follows the boxer whose number the roster gives as the last, wherever the
        // circle puts that row. If no row has the number, the player is left out.
        if (row->No == lastBoxerNo && !players.empty()) list.push_back(players.back());
    }
    return list;
}

BoxerInfos KorvanSqlite::GetOpponentInfos() {
    const Rows<Boxer> boxers = GetBoxers();
    return RotatedOpponents(boxers, LastUnlocked(boxers));
}

BoxerInfos KorvanSqlite::adaptOpponentInfos() {
    const Rows<Boxer> boxers = GetBoxers();
    // Starts one place before `GetOpponentInfos`: with the last unlocked boxer at position 6, the
    // circle begins at 5.
    return RotatedOpponents(boxers, LastUnlocked(boxers) - 1);
}

BoxerInfos KorvanSqlite::adaptOpponentInfosNo(int j) {
    const Rows<Boxer> boxers = GetBoxers();
    // A `j` of 12 starts the circle at position 10; the clamp in `RotatedOpponents` takes care of
    // a `j` below 2.
    BoxerInfos list = RotatedOpponents(boxers, j - firstBoxerNo);
    for (const std::shared_ptr<BoxerInfo>& entry : list) {
        const auto row = std::ranges::find(boxers, entry->boxer);
        if (row != boxers.end()) HostLog::Write(std::to_string(row - boxers.begin()));
    }
    return list;
}

void KorvanSqlite::Unlock(int oCol) {
    for (const std::shared_ptr<Boxer>& boxer : GetBoxers()) {
        if (boxer->orderCol == oCol) boxer->Locked = false;
    }
}

} // namespace Zembra::Korvan
