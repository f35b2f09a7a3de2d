#pragma once

#include "framework/Datas/Sqlites/SqliteConnection.h"

#include <set>

namespace Zembra::inline Datas::inline Sqlites {

/// Builds SQL statements and runs them on one database file. Names are the program's own, and values are complete
/// literals (see `Quote`); the lists of one call are parallel and not empty.
///
/// A statement throws `SqliteException` when it fails, also on a closed database. Its reader lasts until the next one.
/// The owner keeps threads apart.
class SqliteHelper {
public:
    using Texts = std::vector<std::string>;

    static constexpr const char* TYPE_INT = "INTEGER";
    static constexpr const char* TYPE_TEXT = "TEXT";
    static constexpr const char* TYPE_BYTE = "BLOB";
    static constexpr const char* TYPE_FLOAT = "FLOAT";
    static constexpr const char* TYPE_BOOLEAN = "BOOLEAN";

    SqliteHelper() = default;
    /// Opens the file of that name in the data folder.
    explicit SqliteHelper(const std::string& dbName) { OpenConnection(GetConnectionString(dbName)); }

    /// "URI=file:" and the file's path in the data folder. Main thread only.
    static std::string GetConnectionString(const std::string& dbName);
    /// The literal of a text, whatever it holds.
    static std::string Quote(std::string_view text);

    /// A failure is logged and leaves the database closed.
    void OpenConnection(const std::string& connectionString);
    /// Attaches the file under that schema name now, if the database is open, and whenever it is opened again. A
    /// failure is logged; statements that name the schema then fail.
    void Attach(const std::string& file, const std::string& schema);
    void CloseConnection();
    bool IsOpen() const { return sqliteConnection != nullptr; }
    /// Why the last opening failed, which names the file; empty after one that did not.
    const std::string& OpenFailure() const { return openFailure; }

    SqliteDataReader& ExecuteQuery(const std::string& sql);
    /// The first value of the first row; none without one.
    std::optional<std::string> ExecuteScalar(const std::string& sql);
    /// The text of the statement run last.
    const std::string& LastCommand() const { return sqliteCommand; }

    /// See `SqliteConnection::Transact`.
    void Transact(const std::function<void()>& work);
    /// Attaches, outside a transaction, what could not be attached when the connection opened; throws when it still
    /// cannot be. A transaction that writes an attached file calls it first.
    void AttachTheMissing();
    bool IsTransacting() const { return sqliteConnection && sqliteConnection->IsTransacting(); }
    /// Runs a statement that answers no rows.
    void Execute(const std::string& sql);
    void Execute(const BoundStatement& statement);

    /// For a file that SQLite finds sound but that is damaged all the same, where there is no set of the last start:
    /// keeps a copy of it aside, and reopens it to be mended. The player is told once, with `why`.
    void SetAsideAsDamaged(const std::string& why);

    /// By exact name; false on any error.
    bool IsTableExist(const std::string& table);
    void CreateTable(const std::string& table, const Texts& cols, const Texts& colsType, const Texts& colsCondition);
    void DropTable(const std::string& table);
    void Insert(const std::string& table, const Texts& values);
    void Insert(const std::string& table, const Texts& cols, const Texts& values);
    void Replace(const std::string& table, const Texts& cols, const Texts& values);
    void Update(const std::string& table, const Texts& cols, const Texts& values, const std::string& selectKey,
                const std::string& selectValue);
    /// Deletes the rows that match any of the pairs.
    void Delete(const std::string& table, const Texts& cols, const Texts& values);
    void DeleteAll(const std::string& table);
    SqliteDataReader& SelectAll(const std::string& table);
    /// The rows that meet every condition. Here alone the values are plain texts.
    SqliteDataReader& Select(const std::string& table, const Texts& items, const Texts& cols, const Texts& operations,
                             const Texts& values);

private:
    std::shared_ptr<SqliteConnection> Connection() const;
    void WriteRow(const char* verb, const std::string& table, const Texts& cols, const Texts& values);

    void AttachTo(SqliteConnection& connection, const std::string& file, const std::string& schema);

    std::shared_ptr<SqliteConnection> sqliteConnection;
    std::vector<std::pair<std::string, std::string>> attached; ///< Files by schema.
    std::set<std::string> attachedNow;                         ///< The schemas attached to the open connection.
    std::string sqliteCommand;
    std::string openFailure;
    std::optional<SqliteDataReader> sqliteDataReader;
};

} // namespace Zembra::inline Datas::inline Sqlites
