// Mends stored rows that SQLite finds sound but that the game cannot read.

#include "framework/CS/Invariant.h"
#include "framework/Datas/Json/JsonParser.h"
#include "game/Career/Competitor.h"
#include "game/Career/MatchState.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Notices.h"

#include <fmt/format.h>

#include <limits>

namespace Zembra::Korvan {
namespace {

/// Where what cannot be read is kept: the table's name, and the row as JSON.
constexpr const char* asideTable = "DamagedRows";

/// A counter without a name, or whose count is no whole number. Coins and bucks lose their balance then, which cannot
/// be known; an item loses its count.
constexpr const char* unreadableCounter = "UID IS NULL OR UID = '' OR typeof(Count) != 'integer'";
/// A count that an `int` does not hold, which is held at the nearest one that it does.
const std::string outOfRange = fmt::format("typeof(Count) = 'integer' AND (Count < {0} OR Count > {1})",
                                           std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

/// Whether the texts of a championship describe one of its boxers and the player. An empty pair has not started; texts
/// of the earlier builds, with "|", are the upgrades' to read.
bool IsReadable(const Career& career) {
    if (career.MatchState.find('|') != std::string::npos) return true;
    if (career.MatchState.empty() && career.Competitor.empty()) return true;
    try {
        MatchState state;
        state.FromString(career.MatchState);
        Competitor standings;
        standings.FromString(career.Competitor);
        const int count = static_cast<int>(Invariant::Split(career.Boxers, ',').size()) + 1;
        return state.playerCount == count && std::ssize(state.matchResult) == MatchState::TotalMatch(count) &&
               state.loopIndex >= 0 && state.loopIndex < count && state.ignoreIndex == count - 1 &&
               std::ssize(standings.competitors) == count && standings.competitors.back().id == Competitor::playerId;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Counts(int count) {
    return fmt::format("{} {}", count, count == 1 ? "count" : "counts");
}

} // namespace

void KorvanSqlite::MendStoredRows() {
    std::vector<std::string> mended;
    const auto count = [&](const std::string& where) {
        return std::stoi(ExecuteScalar("SELECT count(*) FROM Remaining WHERE " + where).value_or("0"));
    };
    bool keptAside = false;
    const auto keep = [&](const std::string& table, const std::string& rowAsJson) {
        keptAside = true;
        ExecuteScalar(fmt::format("CREATE TABLE IF NOT EXISTS {} (TableName TEXT, Row TEXT)", asideTable));
        ExecuteScalar(fmt::format("INSERT INTO {} SELECT '{}', {}", asideTable, table, rowAsJson));
    };
    Transact([&] {
        // A content table without rows would leave the game without boxers, championships or rings.
        std::vector<std::string> emptied;
        for (const std::shared_ptr<GenerateInfo>& info : NewGenerator().GetGenerateInfos()) {
            const auto* item = dynamic_cast<const JsonGenerateInfo*>(info.get());
            if (!item || !item->type || !IsTableExist(*item->type)) continue;
            const std::string table = item->type->shortName;
            if (ExecuteScalar("SELECT count(*) FROM " + table) != "0") continue;
            ExecuteScalar("DROP TABLE " + table);
            emptied.push_back(table);
        }
        if (!emptied.empty()) {
            NewGenerator().Generate(*this, NewGenerator().GetGenerateInfos());
            std::erase_if(emptied, [&](const std::string& table) {
                return ExecuteScalar("SELECT count(*) FROM " + table) == "0"; // Its seed has no rows either.
            });
            if (!emptied.empty()) {
                const bool one = emptied.size() == 1;
                mended.push_back(fmt::format("{} {} {} empty and {} filled anew", one ? "table" : "tables",
                                             Invariant::Join(emptied, ", "), one ? "was" : "were", one ? "is" : "are"));
            }
        }

        if (const int unreadable = count(unreadableCounter); unreadable > 0) {
            keep("Remaining",
                 fmt::format("json_object('UID', UID, 'Count', Count) FROM Remaining WHERE {}", unreadableCounter));
            ExecuteScalar(fmt::format("DELETE FROM Remaining WHERE {}", unreadableCounter));
            for (const char* currency : {CURRENCY_COINS, CURRENCY_BUCKS}) {
                ExecuteScalar(fmt::format("INSERT OR IGNORE INTO Remaining(UID, Count) VALUES ('{}', 0)", currency));
            }
            mended.push_back(fmt::format("{} could not be read and {} again from 0", Counts(unreadable),
                                         unreadable == 1 ? "starts" : "start"));
        }
        if (const int huge = count(outOfRange); huge > 0) {
            ExecuteScalar(fmt::format("UPDATE Remaining SET Count = max({}, min({}, Count)) WHERE {}",
                                      std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), outOfRange));
            mended.push_back(fmt::format("{} {} too large and {} held at the largest", Counts(huge),
                                         huge == 1 ? "was" : "were", huge == 1 ? "is" : "are"));
        }

        for (const std::shared_ptr<Career>& career : GetCareers()) {
            if (IsReadable(*career)) continue;
            keep("Career", SqliteHelper::Quote(JsonParser::ObjectToJson(*career)));
            career->MatchState.clear();
            career->Competitor.clear();
            Update(career);
            mended.push_back(
                fmt::format("the standings of \"{}\" could not be read and it starts afresh", career->Name));
        }

        const Rows<Boxer> boxers = GetBoxers();
        if (!boxers.empty() && std::ranges::all_of(boxers, &Boxer::Locked)) {
            boxers.front()->Locked = false;
            Update(boxers.front());
            mended.push_back(fmt::format("every boxer was locked and {} is free again", boxers.front()->Name));
        }
    });
    if (mended.empty()) return;
    const std::string kept =
        keptAside ? fmt::format(" What could not be read is kept in its table {}.", asideTable) : "";
    Notices::Tell(
        fmt::format("{} was wrong in places, which are mended: {}.{}", DB_NAME, Invariant::Join(mended, "; "), kept));
}

} // namespace Zembra::Korvan
