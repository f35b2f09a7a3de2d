/*
 * Builds SQL text for tables and rows and runs it on one connection, keeping the current result in
 * `sqliteDataReader`. Most operations go through `ExecuteQuery`, which replaces that reader, so a
 * reference to it lasts only until the next query or close. A failed opening is logged and kept in
 * `openFailure`; later operations then throw from `Connection`. The list `attached` outlasts a
 * close and is applied again at each opening, while `attachedNow` describes the present connection
 * only.
 */
#include "framework/Datas/Sqlites/SqliteHelper.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "host/core/Notices.h"
#include "host/prefs/DamagedFile.h"
#include "host/prefs/DataFolder.h"

#include <fmt/format.h>

#include <filesystem>

namespace Zembra::inline Datas::inline Sqlites {
namespace {

// Put in front by `GetConnectionString` and cut off by `OpenConnection`: the folder /data and the
// name save.db make URI=file:/data/save.db, which opens /data/save.db.
constexpr std::string_view fileScheme = "URI=file:";

/// Joins `piece(0)` to `piece(count - 1)`.
template <class Piece>
std::string JoinPieces(std::size_t count, std::string_view separator, Piece piece) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < count; ++i) pieces.push_back(piece(i));
    return Invariant::Join(pieces, separator);
}

} // namespace

std::string SqliteHelper::GetConnectionString(const std::string& dbName) {
    return fmt::format("{}{}/{}", fileScheme, DataFolder::Path(), dbName);
}

// Makes an SQL text literal by doubling each quote inside: O'Neil becomes 'O''Neil'.
std::string SqliteHelper::Quote(std::string_view text) {
    return "'" + Invariant::Replace(text, "'", "''") + "'";
}

// Does not throw when the file fails to open: the connection stays null and `openFailure` says
// why. A former connection is closed first in either case.
void SqliteHelper::OpenConnection(const std::string& connectionString) {
    CloseConnection();
    openFailure.clear();
    try {
        if (!connectionString.starts_with(fileScheme)) throw SqliteException("names no file: " + connectionString);
        sqliteConnection = std::make_shared<SqliteConnection>(connectionString.substr(fileScheme.size()));
    } catch (const std::exception& error) {
        openFailure = error.what();
        Dev::Log::E(error.what());
    }
    for (const auto& [schema, file] : attached) {
        if (sqliteConnection) AttachTo(*sqliteConnection, file, schema);
    }
}

void SqliteHelper::Attach(const std::string& file, const std::string& schema) {
    // Noted before the attempt, so that a file given while the database is closed, or one that
    // fails now, is tried at the next opening.
    attached.emplace_back(schema, file);
    if (sqliteConnection) AttachTo(*sqliteConnection, file, schema);
}

void SqliteHelper::AttachTo(SqliteConnection& connection, const std::string& file, const std::string& schema) {
    try {
        connection.Attach(file, schema);
        attachedNow.insert(schema);
    } catch (const std::exception& error) {
        Dev::Log::E(error.what()); // Tried again by `AttachTheMissing`.
    }
}

// Unlike `AttachTo` this lets the exception out, so the first failure ends the loop; files
// attached before it stay noted. Those already attached are passed over, because SQLite refuses a
// schema name in use.
void SqliteHelper::AttachTheMissing() {
    for (const auto& [schema, file] : attached) {
        if (attachedNow.contains(schema)) continue;
        Connection()->Attach(file, schema);
        attachedNow.insert(schema);
    }
}

void SqliteHelper::CloseConnection() {
    // The reader goes before the connection it refers to: SQLite puts off the real closing while a
    // statement is still unfinalized.
    sqliteDataReader.reset();
    sqliteCommand.clear();
    sqliteConnection.reset();
    attachedNow.clear();
}

std::shared_ptr<SqliteConnection> SqliteHelper::Connection() const {
    if (!sqliteConnection) throw SqliteException("the database is not open");
    return sqliteConnection;
}

// The statement has taken its first step on return, so a write has its effect even when the caller
// ignores the reader. A failing statement leaves no reader behind.
SqliteDataReader& SqliteHelper::ExecuteQuery(const std::string& sql) {
    sqliteCommand = sql;
    return sqliteDataReader.emplace(*Connection(), sql);
}

std::optional<std::string> SqliteHelper::ExecuteScalar(const std::string& sql) {
    SqliteDataReader& reader = ExecuteQuery(sql);
    // No row and a NULL value both give an empty answer.
    std::optional<std::string> value = reader.Read() ? reader.GetValue(0) : std::nullopt;
    sqliteDataReader.reset(); // An unfinished query would keep the file locked.
    return value;
}

void SqliteHelper::Transact(const std::function<void()>& work) {
    Connection()->Transact(work);
}

void SqliteHelper::Execute(const std::string& sql) {
    ExecuteQuery(sql).Read();
    sqliteDataReader.reset();
}

void SqliteHelper::Execute(const BoundStatement& statement) {
    // Ends an earlier query, which might still hold a lock. The temporary reader below is
    // finalized at the end of its own line.
    sqliteDataReader.reset();
    sqliteCommand = statement.sql;
    SqliteDataReader(*Connection(), statement.sql, statement.values).Read();
}

void SqliteHelper::SetAsideAsDamaged(const std::string& why) {
    // Copied, because the path belongs to the connection that is closed next. Closing must come
    // before the move, or SQLite would keep the moved file open.
    const std::string file = Connection()->Path();
    CloseConnection();
    try {
        DamagedFile::SetAside(file, why, DamagedFile::Otherwise::GoOnWith);
    } catch (const std::system_error& error) {
        Dev::Log::E(error.what());
        Notices::Tell(fmt::format("{} is damaged ({}), and cannot be kept aside: what is wrong in it is mended.",
                                  std::filesystem::path(file).filename().string(), why));
    }
    // Reached after a failed move as well, and then the same file is opened again. The attached
    // files come back with it.
    OpenConnection(std::string(fileScheme) + file);
}

bool SqliteHelper::IsTableExist(const std::string& table) {
    try {
        // A count gives one row, "0" when there is no such table. False can also mean that the
        // question itself failed.
        return ExecuteScalar("SELECT count(*)  FROM sqlite_master WHERE type='table' AND name=" + Quote(table)) != "0";
    } catch (const SqliteException&) {
        return false;
    }
}

void SqliteHelper::CreateTable(const std::string& table, const Texts& cols, const Texts& colsType,
                               const Texts& colsCondition) {
    if (cols.size() != colsType.size() || cols.size() != colsCondition.size()) {
        throw SqliteException("columns.Length != colType.Length");
    }
    // The three lists run in parallel: id, INTEGER and PRIMARY KEY make the piece "id INTEGER
    // PRIMARY KEY". A table that exists keeps the columns it has.
    const auto column = [&](std::size_t i) { return cols[i] + " " + colsType[i] + " " + colsCondition[i]; };
    ExecuteQuery(fmt::format("CREATE TABLE if not exists {} ({})", table, JoinPieces(cols.size(), ", ", column)));
}

void SqliteHelper::DropTable(const std::string& table) {
    ExecuteQuery("DROP TABLE IF EXISTS " + table);
}

// Names no columns, so there must be a value for each column, in table order. Values go in as SQL,
// so a text must arrive already quoted.
void SqliteHelper::Insert(const std::string& table, const Texts& values) {
    ExecuteQuery(fmt::format("INSERT INTO {} VALUES ({})", table, fmt::join(values, ", ")));
}

void SqliteHelper::Insert(const std::string& table, const Texts& cols, const Texts& values) {
    WriteRow("INSERT", table, cols, values);
}

void SqliteHelper::Replace(const std::string& table, const Texts& cols, const Texts& values) {
    WriteRow("REPLACE", table, cols, values);
}

// Names and values pair up by position, and the values must be ready SQL. REPLACE first removes a
// row with the same unique key, so a column not named here gets its default, not its old value.
void SqliteHelper::WriteRow(const char* verb, const std::string& table, const Texts& cols, const Texts& values) {
    if (cols.size() != values.size()) throw SqliteException("columns.Length != values.Length");
    ExecuteQuery(
        fmt::format("{} INTO {}({}) VALUES ({})", verb, table, fmt::join(cols, ", "), fmt::join(values, ", ")));
}

void SqliteHelper::Update(const std::string& table, const Texts& cols, const Texts& values,
                          const std::string& selectKey, const std::string& selectValue) {
    // The number of values decides how many columns are set: with fewer columns `at` throws, and
    // surplus columns are left alone. Columns name and level with 'Ann' and 3 give "name = 'Ann',
    // level =3"; SQLite reads both spacings alike.
    const auto assignment = [&](std::size_t i) { return cols.at(i) + (i == 0 ? " = " : " =") + values[i]; };
    ExecuteQuery(fmt::format("UPDATE {} SET {} WHERE {} = {} ", table, JoinPieces(values.size(), ", ", assignment),
                             selectKey, selectValue));
}

void SqliteHelper::Delete(const std::string& table, const Texts& cols, const Texts& values) {
    // The conditions are joined by "or", so a row goes when one of them holds: "id = 3 or level =
    // 5" also deletes a row with id 4 and level 5.
    const auto match = [&](std::size_t i) { return cols.at(i) + " = " + values[i]; };
    ExecuteQuery(fmt::format("DELETE FROM {} WHERE {}", table, JoinPieces(values.size(), " or ", match)));
}

void SqliteHelper::DeleteAll(const std::string& table) {
    ExecuteQuery("DELETE FROM " + table);
}

SqliteDataReader& SqliteHelper::SelectAll(const std::string& table) {
    // The reader stands open on the table until it is read to the end or replaced.
    return ExecuteQuery("SELECT * FROM " + table);
}

SqliteDataReader& SqliteHelper::Select(const std::string& table, const Texts& items, const Texts& cols,
                                       const Texts& operations, const Texts& values) {
    if (cols.size() != operations.size() || cols.size() != values.size()) {
        throw SqliteException("col.Length != operation.Length != values.Length");
    }
    // Values are quoted here, unlike in the writing methods, so they must come as bare text. The
    // operator is joined without spaces: level, > and 3 give "level>'3'", and a word such as LIKE
    // must bring its own. The conditions must all hold.
    const auto condition = [&](std::size_t i) { return cols[i] + operations[i] + Quote(values[i]) + " "; };
    return ExecuteQuery(fmt::format("SELECT {} FROM {} WHERE {}", fmt::join(items, ", "), table,
                                    JoinPieces(cols.size(), " AND ", condition)));
}

} // namespace Zembra::inline Datas::inline Sqlites
