/*
 * Opens and checks a database file, runs statements on it and turns SQLite's error codes into
 * exceptions. A `SqliteDataReader` prepares, binds and takes the first step in its constructor, so
 * a statement has begun to act before `Read` is called. `Transact` counts its nesting in
 * `transactionDepth`, which each new reader compares with SQLite's own state. Errors of SQLite
 * calls go through `Fail`, which also decides whether the player is told. A reader refers to its
 * connection and must not outlive it.
 */
#include "framework/Datas/Sqlites/SqliteConnection.h"

#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/prefs/DamagedFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Zembra::inline Datas::inline Sqlites {

// A code of 0, or one such as SQLITE_CONSTRAINT, answers false. SQLITE_ABORT counts because the
// reader throws it when a transaction was lost.
bool SqliteException::IsStorageFailure() const {
    constexpr int codes[] = {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN,
                             SQLITE_PERM, SQLITE_BUSY,  SQLITE_ABORT};
    return IsDamage() || std::ranges::count(codes, code) > 0;
}

bool SqliteException::IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

SqliteDataReader::SqliteDataReader(const SqliteConnection& owner, const std::string& sql,
                                   const std::vector<BoundValue>& values)
    : connection(owner), statement(nullptr, sqlite3_finalize) {
    // A full disk can undo a transaction by itself. What remains of it must not then be stored alone.
    if (connection.transactionDepth > 0 && !connection.IsInTransaction()) {
        throw SqliteException(connection.FileName() + ": the transaction has been rolled back", SQLITE_ABORT);
    }

    // Only the first statement in `sql` is run; what follows it is ignored. A text with no
    // statement in it prepares to null without an error, hence the test before `Step`.
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.database.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        connection.Fail();
    }
    statement.reset(prepared);
    if (Bind(prepared, values) != SQLITE_OK) connection.Fail();
    onRow = statement && Step();
    // Copied after the first step, since that step may prepare the statement anew when the schema
    // has changed.
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
        columnNames.emplace_back(sqlite3_column_name(prepared, column));
    }
}

// The first call answers for the row that the constructor reached, and later ones step. With two
// rows the answers are true, true, false. After the end it does not step again, which would
// restart the statement.
bool SqliteDataReader::Read() {
    if (std::exchange(started, true) && onRow) onRow = Step();
    return onRow;
}

std::optional<std::string> SqliteDataReader::GetValue(std::string_view columnName) const {
    const auto found = std::ranges::find(columnNames, columnName);
    if (found == columnNames.end()) throw SqliteException(fmt::format("no such column: {}", columnName));
    return GetValue(static_cast<int>(found - columnNames.begin()));
}

std::optional<std::string> SqliteDataReader::GetValue(int column) const {
    // SQLite converts numbers to text, so 3 gives "3". The pointer holds only until the next step,
    // so the text is copied.
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    if (!text) return std::nullopt;
    return reinterpret_cast<const char*>(text);
}

bool SqliteDataReader::Step() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) connection.Fail();
    return result == SQLITE_ROW;
}

SqliteConnection::SqliteConnection(std::string path) : file(std::move(path)), database(nullptr, sqlite3_close_v2) {
    try {
        // Answering nothing means opened, and answering a text means damaged. Other errors pass
        // through, so a file that merely cannot be opened is not treated as damaged. The handle is
        // closed before damage is reported.
        DamagedFile::Open(file, [&]() -> std::optional<std::string> {
            try {
                Open();
                return std::nullopt;
            } catch (const SqliteException& error) {
                if (!error.IsDamage()) throw;
                database.reset();
                return "";
            }
        });
    } catch (const std::system_error& error) {
        Notices::Tell(FileName() + " is damaged and cannot be moved away, so your progress cannot be saved.");
        throw SqliteException(error.what(), SQLITE_CORRUPT);
    }
}

void SqliteConnection::Open() {
    // SQLite would make the file where the link leads, outside the data folder, and a new game in it.
    std::error_code unknown;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, unknown)) &&
        !std::filesystem::exists(file, unknown)) {
        throw SqliteException(FileName() + " is a link to nothing", SQLITE_CANTOPEN);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is tested: a failed opening usually still yields a handle, which
    // holds the message for `Fail` and must be closed.
    database.reset(opened);
    if (result != SQLITE_OK) Fail();
    // Truth values are written between double quotes, which not every build of SQLite takes for text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);

    // A file cut off inside its last page can pass the check below, which reads the missing bytes as zeros.
    constexpr std::uintmax_t smallestPage = 512;
    // Page sizes are multiples of 512, so a file of 12288 bytes cut to 12000 leaves 224 over and
    // is refused. A new, empty file leaves 0 and passes.
    const bool isSound = SqliteDataReader(*this, "PRAGMA quick_check(1)").GetValue(0) == "ok" &&
                         std::filesystem::file_size(file) % smallestPage == 0;
    if (!isSound) throw SqliteException(FileName() + " is damaged", SQLITE_CORRUPT);
    isChecked = true;

    if (sqlite3_db_readonly(opened, "main") == 1) {
        Notices::Tell(FileName() + " is read-only, so your progress cannot be saved.");
    }
}

void SqliteConnection::Transact(const std::function<void()>& work) {
    const bool outermost = transactionDepth == 0;
    // Savepoints may share a name, as SQLite acts on the latest one. The depth rises only after
    // this succeeds, so a failed BEGIN leaves nothing to undo.
    Run(outermost ? "BEGIN" : "SAVEPOINT nested");
    ++transactionDepth;
    try {
        work();
        // Inside the `try`, so that a failed commit is rolled back too.
        Run(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        --transactionDepth;
        const char* undo = outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
        // `sqlite3_exec` runs both statements of the nested undo, where `Run` would stop after the
        // first, and its failure does not replace the exception under way. ROLLBACK TO keeps the
        // savepoint, so RELEASE must follow. Nothing is undone when SQLite has already rolled
        // back; the enclosing `Transact` then fails at its next statement.
        if (IsInTransaction()) sqlite3_exec(database.get(), undo, nullptr, nullptr, nullptr);
        throw;
    }
    --transactionDepth;
}

void SqliteConnection::Attach(const std::string& attached, const std::string& schema) {
    // Quotes in the path are doubled, so it's becomes 'it''s'; the closing quote is added below.
    // `schema` goes in unquoted and must be a plain identifier.
    std::string quoted = "'";
    for (const char each : attached) quoted += each == '\'' ? std::string("''") : std::string(1, each);
    Run(fmt::format("ATTACH DATABASE {}' AS {}", quoted, schema));
}

void SqliteConnection::Run(const std::string& sql) const {
    SqliteDataReader(*this, sql).Read();
}

bool SqliteConnection::IsInTransaction() const {
    return sqlite3_get_autocommit(database.get()) == 0;
}

void SqliteConnection::Fail() const {
    // SQLite keeps only the latest error, so this must be called before any other call on the
    // connection. A full disk is told to the player and thrown, a broken constraint only thrown.
    // Damage found before `isChecked` is set is not told here, since the constructor deals with
    // it.
    const SqliteException error(FileName() + ": " + sqlite3_errmsg(database.get()), sqlite3_errcode(database.get()));
    const bool willBeSetAside = error.IsDamage() && !isChecked;
    if (error.IsStorageFailure() && !willBeSetAside) {
        Notices::Tell(fmt::format("Your progress cannot be saved ({}).", error.what()));
    }
    throw error;
}

std::string SqliteConnection::FileName() const {
    return std::filesystem::path(file).filename();
}

} // namespace Zembra::inline Datas::inline Sqlites
