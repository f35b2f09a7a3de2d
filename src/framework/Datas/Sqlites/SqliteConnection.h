#pragma once

#include "host/prefs/Bound.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zembra::inline Datas::inline Sqlites {

class SqliteException : public std::runtime_error {
public:
    explicit SqliteException(const std::string& text, int sqliteCode = 0)
        : std::runtime_error(text), code(sqliteCode) {}

    /// Whether the file is at fault (full, read-only, locked, damaged) and not the statement.
    bool IsStorageFailure() const;
    /// Whether the file is no sound database.
    bool IsDamage() const;

private:
    int code;
};

class SqliteConnection;

/// The rows of one statement, which has run up to its first row when the reader is made.
class SqliteDataReader {
public:
    /// The values are bound to the statement's parameters.
    SqliteDataReader(const SqliteConnection& owner, const std::string& sql, const std::vector<BoundValue>& values = {});

    /// Moves to the next row, the first one at first; false when there is none.
    bool Read();

    /// A value of the current row as text; none for NULL. Throws when the result has no such column.
    std::optional<std::string> GetValue(std::string_view columnName) const;
    std::optional<std::string> GetValue(int column) const;

private:
    bool Step();

    const SqliteConnection& connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    std::vector<std::string> columnNames;
    bool onRow = false;
    bool started = false;
};

/// An open database file. Every failure is thrown as a `SqliteException`; the player is told of those of the file.
class SqliteConnection {
public:
    /// Creates a missing file. A damaged one is set aside, never overwritten, and a new one begins (see `DamagedFile`;
    /// where there is a set of the last start, a damaged file has gone back to it before the game opens it).
    explicit SqliteConnection(std::string path);

    const std::string& Path() const { return file; }

    /// Runs `work` so that all of its statements take effect, or none when it throws. It may be nested. The files
    /// attached take part: their changes are committed together with the main file's, or not at all.
    void Transact(const std::function<void()>& work);
    /// Whether `Transact` is running.
    bool IsTransacting() const { return transactionDepth > 0; }

    /// Opens another database file on this connection, under the schema name `schema`, which its statements then
    /// name. Outside a transaction only.
    void Attach(const std::string& attached, const std::string& schema);

private:
    friend class SqliteDataReader;

    void Open();
    void Run(const std::string& sql) const;
    bool IsInTransaction() const;
    [[noreturn]] void Fail() const;
    std::string FileName() const;

    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    bool isChecked = false;
    int transactionDepth = 0;
};

} // namespace Zembra::inline Datas::inline Sqlites
