#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"
#include "framework/Datas/Sqlites/SqliteHelper.h"

#include <mutex>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// The mapper over one SQLite file. Any thread may use it: operations take turns.
class SqliteOrmHelper : public IOrm {
public:
    SqliteOrmHelper() = default;
    /// Opens the file of that name in the data folder.
    explicit SqliteOrmHelper(const std::string& dbName) : sqliteHelper(dbName) {}

    void OpenConnection(const std::string& connectionString) override;
    void CloseConnection() override;
    /// See `SqliteHelper::OpenFailure`.
    std::string OpenFailure();
    /// When the file could not be opened, ends the run (see `Refusal`), naming it: without it the game would start with
    /// nothing, and could keep nothing. Answers whether it is open.
    bool RefuseUnlessOpen();
    /// Runs a statement of the program's own, and answers the first value of its first row; none without one.
    std::optional<std::string> ExecuteScalar(const std::string& sql);
    void Transact(const std::function<void()>& work) override;
    /// See `SqliteHelper`.
    void Attach(const std::string& file, const std::string& schema);
    void AttachTheMissing();
    bool IsTransacting();
    void Execute(const std::string& sql);
    void Execute(const BoundStatement& statement);
    /// See `SqliteHelper`.
    void SetAsideAsDamaged(const std::string& why);

    bool IsTableExist(AnyRecord sample) override;
    void CreateTable(AnyRecord sample) override;
    void DropTable(AnyRecord sample) override;
    void DeleteAll(AnyRecord sample) override;

    std::set<std::string> StoredKeys(AnyRecord sample) override;

    void Insert(AnyRecord record) override;
    void Update(AnyRecord record) override;
    void Delete(AnyRecord record) override;
    void InsertOrUpdate(AnyRecord record) override;

    using IOrm::CreateTable;
    using IOrm::IsTableExist;
    template <class T>
    bool IsTableExist() {
        return IsTableExist(T());
    }
    template <class T>
    void CreateTable() {
        CreateTable(T());
    }
    template <class T>
    void DropTable() {
        DropTable(T());
    }
    template <class T>
    void DeleteAll() {
        DeleteAll(T());
    }

protected:
    /// From now on an operation that finds the database closed opens it again.
    void ReopenOnUse(const std::string& connectionString) { reopenWith = connectionString; }

private:
    void ReadAll(const Reflected& sample, const std::function<Reflected&()>& newRecord) override;
    /// Waits for this thread's turn, which lasts as long as the answer.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> TakeTurn();

    std::recursive_mutex mutex;
    SqliteHelper sqliteHelper;
    std::string reopenWith;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
