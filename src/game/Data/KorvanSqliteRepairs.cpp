// Mends stored rows that SQLite finds sound but that the game cannot read.

#include "framework/CS/Invariant.h"
#include "framework/Datas/Json/JsonParser.h"
#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "framework/Datas/Sqlites/Orm/Column/ColumnInfo.h"
#include "framework/Devs/Dev.h"
#include "game/Career/Competitor.h"
#include "game/Career/MatchState.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PlayedRows.h"
#include "game/Data/RowLists.h"
#include "host/core/Notices.h"
#include "host/prefs/DataFolder.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace Zembra::Korvan {
namespace {

/// Parts a list of keys, which are the program's own names.
constexpr char keySeparator = '\x1f';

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

std::string RowCount(int count) {
    return fmt::format("{} {}", count, count == 1 ? "row" : "rows");
}

/// The names of a stored table's columns; none when it is missing.
std::set<std::string> ColumnsOf(KorvanSqlite& db, const std::string& table) {
    const std::string names =
        db.ExecuteScalar(fmt::format("SELECT group_concat(name, char(10)) FROM pragma_table_info('{}')", table))
            .value_or("");
    std::set<std::string> columns;
    for (const std::string& name : Invariant::Split(names, '\n')) {
        if (!name.empty()) columns.insert(name);
    }
    return columns;
}

/// A column of a table of `PlayedRows` that the stored table has.
struct PlayedColumn {
    std::string name;
    Field member; ///< Of the sample that it was found in.
    std::vector<std::string> allowed;
};

std::vector<PlayedColumn> PlayedColumnsOf(const PlayedRows::Table& table, const Reflected& sample,
                                          const std::set<std::string>& stored) {
    std::vector<PlayedColumn> columns;
    for (const Field& member : ClassParser::GetMappedMembers(sample)) {
        const std::string name(ClassParser::GetColumnName(member));
        if (!stored.contains(name)) continue;
        const auto found = std::ranges::find(table.columns, name, &PlayedRows::Column::name);
        if (table.IsPlays()) {
            columns.push_back({name, member, {}});
        } else if (found != table.columns.end()) {
            columns.push_back({name, member, found->allowed});
        }
    }
    return columns;
}

/// Where a column holds what the game cannot read into it: a number that is none or too large, a truth that is
/// neither, a text that is NULL, which the game never writes, or not one of those allowed.
std::string UnreadableWhere(const PlayedColumn& column) {
    const std::string& name = column.name;
    const Field& member = column.member;
    if (member.As<int>()) {
        return fmt::format("typeof({0}) != 'integer' OR {0} < {1} OR {0} > {2}", name, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max());
    }
    if (member.As<float>()) return fmt::format("typeof({}) NOT IN ('integer', 'real')", name);
    if (member.As<bool>()) return fmt::format("{0} IS NULL OR lower(trim({0})) NOT IN ('true', 'false')", name);
    std::string where = name + " IS NULL";
    if (!column.allowed.empty()) {
        std::vector<std::string> allowed;
        for (const std::string& text : column.allowed) allowed.push_back(SqliteHelper::Quote(text));
        where += fmt::format(" OR {} NOT IN ({})", name, Invariant::Join(allowed, ", "));
    }
    return where;
}

/// Mends one database, and says what it has mended.
class Mender {
public:
    explicit Mender(KorvanSqlite& mended) : db(mended) {}

    void MendAll() {
        MendCounts();
        LeaveOutUnknownAchievements();
        MendUnreadableValues();
        RestartUnreadableChampionships();
        MendThePlayersBoxer();
        FreeABoxer();
    }

    /// What was wrong in the player's own rows.
    const std::vector<std::string>& WrongInOwnRows() const { return own; }

    /// What play wrote and the game cannot read: the player's boxer takes what a new one has, another row what a new
    /// game has (its line in the content), column by column. The rows are kept as they were.
    void MendUnreadableValues() {
        for (const PlayedRows::Table& table : PlayedRows::All()) {
            if (table.row != typeid(Remaining)) MendUnreadableValues(table); // Counts have rules of their own.
        }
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

        // Only the names, which is quicker than the rows: it runs at every start.
        const auto isIn = [&](const char* column, const char* table) {
            return [names = Texts(fmt::format("SELECT group_concat(coalesce({}, ''), char({})) FROM {}", column,
                                              int(keySeparator), table))](const std::string& id) {
                return names.contains(id);
            };
        };
        const auto isItem = isIn("PropID", "Props");
        for (const auto& [column, name] : wornColumns) mend(column, name, isItem);
        mend(&BoxerColumns::Nation, "Nation", isIn("NationId", "Nation"));
        mend(&BoxerColumns::PowerPunch, "PowerPunch", isIn("UID", "RagePunch"));
        const auto isSkill = isIn("UID", "Skill");
        mend(&BoxerColumns::Skill1, "Skill1", isSkill);
        mend(&BoxerColumns::Skill2, "Skill2", isSkill);
        if (wrong.empty()) return;

        Keep("Player", SqliteHelper::Quote(JsonParser::ObjectToJson(before)));
        db.InsertOrUpdate(players.front());
        Tell(fmt::format("your boxer's {} named what the game does not have", Invariant::Join(wrong, ", ")),
             fmt::format("{} what a new boxer has", wrong.size() == 1 ? "takes" : "take"));
    }

    void FreeABoxer() {
        if (db.ExecuteScalar("SELECT count(*) FROM Boxer WHERE coalesce(lower(trim(Locked)), '') != 'true'") != "0")
            return; // As a truth that cannot be read reads.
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
    /// The texts of a list that `query` answers, parted by `keySeparator`.
    std::set<std::string> Texts(const std::string& query) {
        const std::optional<std::string> list = db.ExecuteScalar(query);
        if (!list) return {};
        const std::vector<std::string> texts = Invariant::Split(*list, keySeparator);
        return {texts.begin(), texts.end()};
    }

    void MendUnreadableValues(const PlayedRows::Table& table) {
        const std::string name = table.Name();
        const std::unique_ptr<Reflected> sample = table.Sample();
        const std::set<std::string> stored = ColumnsOf(db, name);
        const std::string key = ClassParser::GetPrimaryKey(*sample);
        if (!stored.contains(key)) return;
        const std::string keyOf = fmt::format("coalesce({}, '')", key);

        // The columns that cannot be read, by the key of their row.
        std::map<std::string, std::vector<std::string>> unreadable;
        const std::vector<PlayedColumn> columns = PlayedColumnsOf(table, *sample, stored);
        std::vector<std::string> anywhere;
        for (const PlayedColumn& column : columns) anywhere.push_back("(" + UnreadableWhere(column) + ")");
        if (anywhere.empty() || db.ExecuteScalar(fmt::format("SELECT EXISTS (SELECT 1 FROM {} WHERE {})", name,
                                                             Invariant::Join(anywhere, " OR "))) == "0")
            return;
        for (const PlayedColumn& column : columns) {
            const std::optional<std::string> keys =
                db.ExecuteScalar(fmt::format("SELECT group_concat({}, char({})) FROM {} WHERE {}", keyOf,
                                             int(keySeparator), name, UnreadableWhere(column)));
            if (!keys) continue;
            for (const std::string& key : Invariant::Split(*keys, keySeparator)) unreadable[key].push_back(column.name);
        }
        if (unreadable.empty()) return;

        std::vector<std::string> asJson;
        for (const PlayedColumn& column : columns) asJson.push_back(fmt::format("'{0}', {0}", column.name));
        std::set<std::string> mended;
        for (const auto& [rowKey, unread] : unreadable) {
            const std::string whereRow = fmt::format("{} = {}", keyOf, SqliteHelper::Quote(rowKey));
            Keep(name, fmt::format("json_object({}) FROM {} WHERE {}", Invariant::Join(asJson, ", "), name, whereRow));
            const std::unique_ptr<Reflected> usual = UsualRow(table, rowKey);
            for (const Field& member : ClassParser::GetMappedMembers(*usual)) {
                const std::string column(ClassParser::GetColumnName(member));
                if (!std::ranges::count(unread, column)) continue;
                const std::string value = ColumnInfoFactory::newColumnInfo(member).GetStr(member);
                db.ExecuteScalar(fmt::format("UPDATE {} SET {} = {} WHERE {}", name, column, value, whereRow));
                mended.insert(column);
            }
        }
        const std::string list = Invariant::Join(std::vector(mended.begin(), mended.end()), ", ");
        if (table.row == typeid(Player)) {
            return Tell(fmt::format("your boxer's {} could not be read", list),
                        fmt::format("{} what a new boxer has", mended.size() == 1 ? "takes" : "take"));
        }
        const int count = static_cast<int>(unreadable.size());
        Tell(fmt::format("{} of table {} could not be read in {}", RowCount(count), name, list),
             fmt::format("{} what a new game has", count == 1 ? "takes" : "take"));
    }

    /// What a new player, or a new game, has in the row of that key.
    std::unique_ptr<Reflected> UsualRow(const PlayedRows::Table& table, const std::string& key) {
        if (table.row == typeid(Player)) return std::make_unique<Player>(*KorvanSceneParam::NewPlayerRow());
        for (const std::shared_ptr<GenerateInfo>& info : db.NewGenerator().GetGenerateInfos()) {
            const auto* item = dynamic_cast<const JsonGenerateInfo*>(info.get());
            if (!item || !item->type || item->type->id != table.row) continue;
            for (const std::string& line : Invariant::Split(item->jsonData, '\n')) {
                if (line.find(key) == std::string::npos) continue; // Most lines are not worth reading.
                try {
                    std::unique_ptr<Reflected> row = JsonParser::JsonToObject(line, *item->type);
                    if (ClassParser::GetRowKeyText(*row) == key) return row;
                } catch (const std::exception&) {
                }
            }
        }
        return table.Sample(); // A row that no line has.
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

/// The saved game of the set of the last start, which is only read.
class CopyOfTheLastStart {
public:
    /// None when `path` is empty or cannot be opened.
    explicit CopyOfTheLastStart(const std::string& path) : database(nullptr, sqlite3_close_v2) {
        if (path.empty()) return;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) database.reset();
    }

    int Rows(const std::string& table) const {
        const std::vector<std::string> counts = Column(fmt::format("SELECT count(*) FROM {}", table));
        return counts.empty() ? 0 : std::stoi(counts.front());
    }

    /// The keys of a table's rows; none when it cannot be read.
    std::set<std::string> Keys(const std::string& table, const std::string& key) const {
        const std::vector<std::string> keys = Column(fmt::format("SELECT coalesce({}, '') FROM {}", key, table));
        return {keys.begin(), keys.end()};
    }

private:
    std::vector<std::string> Column(const std::string& query) const {
        std::vector<std::string> values;
        sqlite3_stmt* prepared = nullptr;
        if (!database || sqlite3_prepare_v2(database.get(), query.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
            return values;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        while (sqlite3_step(prepared) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(prepared, 0);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        return values;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

/// Finds the damage that the game would otherwise pass over in silence.
class DamageFinder {
public:
    /// `copy` is the saved game of the set of the last start, or empty when there is none.
    DamageFinder(KorvanSqlite& examined, const std::string& copy) : db(examined), copyOf(copy) {}

    std::vector<Damage> Find() {
        std::vector<Damage> found;
        // A new file has no table yet; one that a start has opened has the player's.
        const bool isPlayed = db.IsTableExist<Player>();
        const std::set<std::string> remaining = ColumnsOf(db, "Remaining");
        // A start seeds the content and then makes the table of the player's boxer, which his name then fills.
        if (!isPlayed && !remaining.empty() && copyOf.Rows("Player") > 0) {
            found.push_back({"its table Player is missing", {}});
        }
        for (const char* needed : {"UID", "Count"}) {
            if (remaining.empty() || remaining.contains(needed)) continue;
            found.push_back({fmt::format("its table Remaining has no column {}", needed), {"DROP TABLE Remaining"}});
            return found; // The rest of it cannot be read.
        }
        for (const PlayedRows::Table& table : PlayedRows::All()) {
            if (table.row != typeid(Player)) FindInPlayed(table, isPlayed, found);
        }
        if (!remaining.empty()) FindNegativeBalances(found);
        if (isPlayed && Count("SELECT count(*) FROM Player") == 0 && copyOf.Rows("Player") > 0) {
            found.push_back({"the row of your boxer is missing", {}});
        }
        return found;
    }

private:
    int Count(const std::string& query) { return std::stoi(db.ExecuteScalar(query).value_or("0")); }

    /// A table that play writes: missing or emptied, short of the rows that the copy has, or with a truth that is
    /// neither true nor false.
    void FindInPlayed(const PlayedRows::Table& table, bool isPlayed, std::vector<Damage>& found) {
        const std::string name = table.Name();
        const std::set<std::string> columns = ColumnsOf(db, name);
        if (columns.empty()) {
            if (isPlayed || copyOf.Rows(name) > 0) found.push_back({fmt::format("its table {} is missing", name), {}});
            return;
        }
        if (isPlayed && Count("SELECT count(*) FROM " + name) == 0) {
            found.push_back({fmt::format("its table {} is empty", name), {"DROP TABLE " + name}});
            return;
        }
        const std::unique_ptr<Reflected> sample = table.Sample();
        const std::string key = ClassParser::GetPrimaryKey(*sample);
        if (columns.contains(key)) {
            std::set<std::string> lacking = copyOf.Keys(name, key);
            lacking.erase("");
            for (const std::string& kept : db.StoredKeys(*sample)) lacking.erase(kept);
            if (!lacking.empty()) {
                found.push_back({fmt::format("table {} lacks {} that the copy of the last start has", name,
                                             RowCount(static_cast<int>(lacking.size()))),
                                 {}});
            }
        }
        for (const PlayedRows::Column& column : table.columns) {
            if (!column.grantsNothing || !columns.contains(column.name)) continue;
            const std::string isNeither =
                fmt::format("{0} IS NULL OR lower(trim({0})) NOT IN ('true', 'false')", column.name);
            const int count = Count(fmt::format("SELECT count(*) FROM {} WHERE {}", name, isNeither));
            if (count == 0) continue;
            found.push_back({fmt::format("{} of table {} {} neither true nor false in {}", RowCount(count), name,
                                         count == 1 ? "says" : "say", column.name),
                             {fmt::format("UPDATE {} SET {} = '{}' WHERE {}", name, column.name, column.grantsNothing,
                                          isNeither)}});
        }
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

    KorvanSqlite& db;
    CopyOfTheLastStart copyOf;
};

/// What the mender would find wrong in the player's own rows, which it mends and then undoes.
std::vector<std::string> WrongInOwnRows(KorvanSqlite& db) {
    struct Undone {};
    if (!db.IsTableExist<Player>()) return {}; // A new file, which no start has read.
    Mender mender(db);
    try {
        db.Transact([&] {
            // As a start does: the content's rows first, which undoes nothing.
            db.NewGenerator().Generate(db, db.NewGenerator().GetGenerateInfos());
            mender.MendAll();
            throw Undone();
        });
    } catch (const Undone&) {
        return mender.WrongInOwnRows();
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
    // Rows that the mender would make up for: where there is a set it may have the player's own, and where there is
    // none, a set is made of this file only once they are mended, or the next start would find them lost.
    if (found.empty()) {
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
