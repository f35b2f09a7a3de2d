// Mends stored rows that SQLite finds sound but that the game cannot read.

#include "framework/CS/Invariant.h"
#include "framework/Datas/Json/JsonParser.h"
#include "framework/Devs/Dev.h"
#include "game/Career/Competitor.h"
#include "game/Career/MatchState.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"
#include "host/core/Notices.h"
#include "host/prefs/DataFolder.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <set>
#include <tuple>
#include <utility>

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

/// Where the classes of the achievements that a row may name live.
constexpr const char* achievementNamespace = "Zembra.Korvan.Achievements.";

using Excel::Json::BoxerColumns;

/// The columns of what a boxer wears, each the `PropID` of an item or empty.
constexpr std::pair<std::string BoxerColumns::*, const char*> wornColumns[] = {
    {&BoxerColumns::Body, "Body"},
    {&BoxerColumns::Face, "Face"},
    {&BoxerColumns::Hair, "Hair"},
    {&BoxerColumns::Moustache, "Moustache"},
    {&BoxerColumns::Beard, "Beard"},
    {&BoxerColumns::Gloves, "Gloves"},
    {&BoxerColumns::Trunks, "Trunks"},
    {&BoxerColumns::Shoes, "Shoes"},
    {&BoxerColumns::MouthGuard, "MouthGuard"},
    {&BoxerColumns::HandWrap, "HandWrap"},
    {&BoxerColumns::GroinProtecter, "GroinProtecter"},
    {&BoxerColumns::TattoShoulder, "TattoShoulder"},
    {&BoxerColumns::TattoFront, "TattoFront"},
    {&BoxerColumns::TattoBack, "TattoBack"},
    {&BoxerColumns::Belt, "Belt"},
    {&BoxerColumns::HairColor, "HairColor"},
};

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

/// Mends one database, and says what it has mended.
class Mender {
public:
    explicit Mender(KorvanSqlite& mended) : db(mended) {}

    void MendAll() {
        SeedEmptyTables();
        MendCounts();
        LeaveOutUnknownAchievements();
        RestartUnreadableChampionships();
        MendThePlayersBoxer();
        FreeABoxer();
    }

    /// What was wrong in the player's own rows.
    const std::vector<std::string>& WrongInOwnRows() const { return own; }

    /// A content table without rows would leave the game without boxers, championships or rings.
    void SeedEmptyTables() {
        std::vector<std::string> emptied;
        const GenerateInfos& seeds = db.NewGenerator().GetGenerateInfos();
        for (const std::shared_ptr<GenerateInfo>& info : seeds) {
            const auto* item = dynamic_cast<const JsonGenerateInfo*>(info.get());
            if (!item || !item->type || !db.IsTableExist(*item->type) || RowsOf(item->type->shortName) > 0) continue;
            db.ExecuteScalar("DROP TABLE " + item->type->shortName);
            emptied.push_back(item->type->shortName);
        }
        if (emptied.empty()) return;
        db.NewGenerator().Generate(db, seeds);
        std::erase_if(emptied, [&](const std::string& table) { return RowsOf(table) == 0; }); // Its seed has none.
        if (emptied.empty()) return;
        const bool one = emptied.size() == 1;
        Tell(fmt::format("{} {} {} empty", one ? "table" : "tables", Invariant::Join(emptied, ", "),
                         one ? "was" : "were"),
             fmt::format("{} filled anew", one ? "is" : "are"));
    }

    void MendCounts() {
        std::vector<std::string> unreadableBalances;
        for (const char* currency : {KorvanSqlite::CURRENCY_COINS, KorvanSqlite::CURRENCY_BUCKS}) {
            if (CountsWhere(fmt::format("UID = '{}' AND ({})", currency, unreadableCounter)) > 0)
                unreadableBalances.emplace_back(currency);
        }
        if (const int unreadable = CountsWhere(unreadableCounter); unreadable > 0) {
            Keep("Remaining",
                 fmt::format("json_object('UID', UID, 'Count', Count) FROM Remaining WHERE {}", unreadableCounter));
            db.ExecuteScalar(fmt::format("DELETE FROM Remaining WHERE {}", unreadableCounter));
            Tell(fmt::format("{} could not be read", Counts(unreadable)),
                 fmt::format("{} again from 0", unreadable == 1 ? "starts" : "start"));
        }
        if (const int huge = CountsWhere(outOfRange); huge > 0) {
            db.ExecuteScalar(fmt::format("UPDATE Remaining SET Count = max({}, min({}, Count)) WHERE {}",
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), outOfRange));
            Tell(fmt::format("{} {} too large", Counts(huge), huge == 1 ? "was" : "were"),
                 fmt::format("{} held at the largest", huge == 1 ? "is" : "are"));
        }
        // Also those that were just set aside.
        for (const char* currency : {KorvanSqlite::CURRENCY_COINS, KorvanSqlite::CURRENCY_BUCKS}) {
            if (CountsWhere(fmt::format("UID = '{}'", currency)) > 0) continue;
            db.ExecuteScalar(fmt::format("INSERT INTO Remaining(UID, Count) VALUES ('{}', 0)", currency));
            if (!std::ranges::count(unreadableBalances, currency)) {
                Tell(fmt::format("the balance of {} was missing", currency), "starts from 0");
            }
        }
    }

    void LeaveOutUnknownAchievements() {
        for (const std::shared_ptr<AchievementsRow>& row : db.SelectAll<AchievementsRow>()) {
            if (Types::Find(std::string(achievementNamespace) + row->Achieve)) continue;
            Keep("Achievements", SqliteHelper::Quote(JsonParser::ObjectToJson(*row)));
            db.ExecuteScalar("DELETE FROM Achievements WHERE coalesce(Achieve, '') = " +
                             SqliteHelper::Quote(row->Achieve));
            Tell(fmt::format("the achievement \"{}\" is unknown", row->Achieve), "left out", false);
        }
    }

    void RestartUnreadableChampionships() {
        for (const std::shared_ptr<Career>& career : db.GetCareers()) {
            if (IsReadable(*career)) continue;
            Keep("Career", SqliteHelper::Quote(JsonParser::ObjectToJson(*career)));
            career->MatchState.clear();
            career->Competitor.clear();
            db.Update(career);
            Tell(fmt::format("the standings of \"{}\" could not be read", career->Name), "it starts afresh");
        }
    }

    /// What the player's boxer names must be there: he wears, says and throws what a new player has in its place.
    void MendThePlayersBoxer() {
        const Rows<Player> players = db.GetPlayers();
        if (players.empty()) return;
        Player& player = *players.front();
        const Player before = player;
        const std::shared_ptr<const Player> usual = KorvanSceneParam::NewPlayerRow();
        std::vector<std::string> wrong;
        const auto mend = [&](std::string BoxerColumns::*column, const char* name, const auto& isKnown) {
            std::string& value = player.*column;
            if (!NamesRow(value) || isKnown(value)) return;
            value = (*usual).*column;
            wrong.emplace_back(name);
        };

        const Rows<Props> props = db.SelectAll<Props>();
        const auto isItem = [&](const std::string& id) { return KorvanSqlite::GetProps(id, props) != nullptr; };
        for (const auto& [column, name] : wornColumns) mend(column, name, isItem);
        const auto isNation = [nations = db.SelectAll<Nation>()](const std::string& id) {
            return std::ranges::count(nations, id, [](const auto& nation) { return nation->NationId; }) > 0;
        };
        mend(&BoxerColumns::Nation, "Nation", isNation);
        const auto isRagePunch = [&](const std::string& id) {
            return FindRow(db.GetRagePunchs(), &RagePunch::UID, id);
        };
        mend(&BoxerColumns::PowerPunch, "PowerPunch", isRagePunch);
        const auto isSkill = [&](const std::string& id) { return FindRow(db.GetSkills(), &Skill::UID, id) != nullptr; };
        mend(&BoxerColumns::Skill1, "Skill1", isSkill);
        mend(&BoxerColumns::Skill2, "Skill2", isSkill);
        if (wrong.empty()) return;

        Keep("Player", SqliteHelper::Quote(JsonParser::ObjectToJson(before)));
        db.InsertOrUpdate(players.front());
        Tell(fmt::format("your boxer's {} named what the game does not have", Invariant::Join(wrong, ", ")),
             fmt::format("{} what a new boxer has", wrong.size() == 1 ? "takes" : "take"));
    }

    void FreeABoxer() {
        const Rows<Boxer> boxers = db.GetBoxers();
        if (boxers.empty() || !std::ranges::all_of(boxers, &Boxer::Locked)) return;
        boxers.front()->Locked = false;
        db.Update(boxers.front());
        Tell("every boxer was locked", fmt::format("{} is free again", boxers.front()->Name));
    }

    /// Once, for all that was mended; as the end of `damaged`, the notice that the file was damaged, when there is one.
    void TellThePlayer(const std::string& damaged) const {
        if (mended.empty()) return;
        const std::string kept =
            keptAside ? fmt::format(" What could not be read is kept in its table {}.", asideTable) : "";
        const std::string list = Invariant::Join(mended, "; ");
        if (!damaged.empty()) return Notices::TellAfter(damaged, fmt::format("So is this: {}.{}", list, kept));
        Notices::Tell(
            fmt::format("{} was wrong in places, which are mended: {}.{}", KorvanSqlite::DB_NAME, list, kept));
    }

private:
    int RowsOf(const std::string& table) {
        return std::stoi(db.ExecuteScalar("SELECT count(*) FROM " + table).value());
    }
    int CountsWhere(const std::string& condition) {
        return std::stoi(db.ExecuteScalar("SELECT count(*) FROM Remaining WHERE " + condition).value());
    }

    /// Copies rows, selected as the JSON of each and what follows it, to the table of what could not be read.
    void Keep(const std::string& table, const std::string& rowsAsJson) {
        keptAside = true;
        db.ExecuteScalar(fmt::format("CREATE TABLE IF NOT EXISTS {} (TableName TEXT, Row TEXT)", asideTable));
        db.ExecuteScalar(fmt::format("INSERT INTO {} SELECT '{}', {}", asideTable, table, rowsAsJson));
    }

    /// What was wrong, and what the game has done about it. What was the player's own, unlike what the game brings
    /// along, its copy of the last start may have right.
    void Tell(std::string wrong, const std::string& done, bool isOwn = true) {
        mended.push_back(wrong + " and " + done);
        if (isOwn) own.push_back(std::move(wrong));
    }

    KorvanSqlite& db;
    std::vector<std::string> mended, own;
    bool keptAside = false;
};

/// What is wrong in a file that SQLite finds sound, and the statements that mend it where no copy can.
struct Damage {
    std::string why;
    std::vector<std::string> mends;
};

/// The columns of the ownership of goods, and the value that owns nothing.
constexpr std::tuple<const char*, const char*, const char*> truthColumns[] = {
    {"Props", "Own", "False"},   {"Skill", "Own", "False"},   {"RagePunch", "Own", "False"},
    {"Boxer", "Locked", "True"}, {"Scene", "Locked", "True"},
};

/// Finds the damage that the game would otherwise pass over in silence.
class DamageFinder {
public:
    /// `copy` is the saved game of the set of the last start, or empty when there is none.
    DamageFinder(KorvanSqlite& examined, std::string copy) : db(examined), copyPath(std::move(copy)) {}

    std::vector<Damage> Find() {
        std::vector<Damage> found;
        // A new file has no table yet; one that a start has opened has the player's.
        const bool isPlayed = db.IsTableExist<Player>();
        const std::set<std::string> remaining = ColumnsOf("Remaining");
        if (isPlayed && remaining.empty()) found.push_back({"its table Remaining is missing", {}});
        // A start seeds the content and then makes the table of the player's boxer, which his name then fills.
        if (!isPlayed && !remaining.empty() && CopyHasPlayer()) {
            found.push_back({"its table Player is missing", {}});
        }
        for (const char* needed : {"UID", "Count"}) {
            if (remaining.empty() || remaining.contains(needed)) continue;
            found.push_back({fmt::format("its table Remaining has no column {}", needed), {"DROP TABLE Remaining"}});
            return found; // The rest of it cannot be read.
        }
        if (!remaining.empty() && isPlayed && Count("SELECT count(*) FROM Remaining") == 0) {
            found.push_back({"its table Remaining is empty", {"DROP TABLE Remaining"}});
        }
        if (!remaining.empty()) FindNegativeBalances(found);
        for (const auto& [table, column, ownsNothing] : truthColumns) {
            if (!ColumnsOf(table).contains(column)) continue;
            const std::string isNeither =
                fmt::format("{0} IS NULL OR lower(trim({0})) NOT IN ('true', 'false')", column);
            const int count = Count(fmt::format("SELECT count(*) FROM {} WHERE {}", table, isNeither));
            if (count == 0) continue;
            found.push_back({fmt::format("{} of table {} {} neither true nor false in {}", Rows(count), table,
                                         count == 1 ? "says" : "say", column),
                             {fmt::format("UPDATE {} SET {} = '{}' WHERE {}", table, column, ownsNothing, isNeither)}});
        }
        if (isPlayed && Count("SELECT count(*) FROM Player") == 0 && CopyHasPlayer()) {
            found.push_back({"the row of your boxer is missing", {}});
        }
        return found;
    }

private:
    static std::string Rows(int count) { return fmt::format("{} {}", count, count == 1 ? "row" : "rows"); }

    int Count(const std::string& query) { return std::stoi(db.ExecuteScalar(query).value_or("0")); }

    std::set<std::string> ColumnsOf(const std::string& table) {
        const std::string names =
            db.ExecuteScalar(fmt::format("SELECT group_concat(name, char(10)) FROM pragma_table_info('{}')", table))
                .value_or("");
        std::set<std::string> columns;
        for (const std::string& name : Invariant::Split(names, '\n')) {
            if (!name.empty()) columns.insert(name);
        }
        return columns;
    }

    void FindNegativeBalances(std::vector<Damage>& found) {
        for (const char* currency : {KorvanSqlite::CURRENCY_COINS, KorvanSqlite::CURRENCY_BUCKS}) {
            const std::string isNegative =
                fmt::format("UID = '{}' AND typeof(Count) = 'integer' AND Count < 0", currency);
            const std::optional<std::string> count =
                db.ExecuteScalar(fmt::format("SELECT Count FROM Remaining WHERE {}", isNegative));
            if (!count) continue;
            found.push_back({fmt::format("the balance of {} is {}", currency, *count),
                             {fmt::format("UPDATE Remaining SET Count = 0 WHERE {}", isNegative)}});
        }
    }

    /// Whether the copy of the last start holds the player's boxer.
    bool CopyHasPlayer() const {
        if (copyPath.empty()) return false;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(copyPath.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close_v2);
        if (result != SQLITE_OK) return false;
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(opened, "SELECT count(*) FROM Player", -1, &prepared, nullptr) != SQLITE_OK)
            return false;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        return sqlite3_step(prepared) == SQLITE_ROW && sqlite3_column_int(prepared, 0) > 0;
    }

    KorvanSqlite& db;
    std::string copyPath;
};

/// What the mender would find wrong in the player's own rows, which it mends and then undoes.
std::vector<std::string> WrongInOwnRows(KorvanSqlite& db) {
    struct Undone {};
    if (!db.IsTableExist<Player>()) return {}; // A new file, which no start has read.
    Mender mender(db);
    try {
        db.Transact([&] {
            mender.MendAll();
            throw Undone();
        });
    } catch (const Undone&) {
        return mender.WrongInOwnRows();
    } catch (const SqliteException& error) {
        Dev::Log::E(error.what());
    }
    return {};
}

std::string Whys(const std::vector<Damage>& found) {
    std::vector<std::string> whys;
    for (const Damage& damage : found) whys.push_back(damage.why);
    return Invariant::Join(whys, "; ");
}

} // namespace

std::optional<std::string> KorvanSqlite::FindDamage(const std::string& file, const std::string& copy) {
    KorvanSqlite examined(file);
    if (!examined.OpenFailure().empty())
        return std::nullopt; // What cannot be opened is refused when the game opens it.
    std::vector<Damage> found = DamageFinder(examined, copy).Find();
    // Rows that the mender would make up for, where the set may have the player's own.
    if (found.empty() && !copy.empty()) {
        for (std::string& wrong : WrongInOwnRows(examined)) found.push_back({std::move(wrong), {}});
    }
    if (found.empty()) return std::nullopt;
    return Whys(found);
}

void KorvanSqlite::SetAsideIfDamaged() {
    // With a set of the last start, a damaged file has gone back to it before the game opened it.
    const std::vector<Damage> found = DamageFinder(*this, "").Find();
    if (found.empty()) return;
    const std::size_t told = Notices::All().size();
    SetAsideAsDamaged(Whys(found));
    if (Notices::All().size() > told) damagedNotice = Notices::All().back(); // What else is mended belongs there too.
    Transact([&] {
        for (const Damage& damage : found) {
            for (const std::string& mend : damage.mends) ExecuteScalar(mend);
        }
    });
}

void KorvanSqlite::MendStoredRows() {
    Mender mender(*this);
    Transact([&] { mender.MendAll(); });
    mender.TellThePlayer(std::exchange(damagedNotice, ""));
}

} // namespace Zembra::Korvan
