#pragma once

#include "host/reflect/Types.h"

#include <concepts>
#include <functional>
#include <set>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// Records as they are read: each a new object, shared by whoever holds it and changed in place.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

/// A record as an argument: the object itself, or a shared pointer to it. A null pointer throws.
class AnyRecord {
public:
    AnyRecord(const Reflected& object) : record(&object) {}
    template <std::derived_from<Reflected> T>
    AnyRecord(const std::shared_ptr<T>& pointer) : record(pointer.get()) {
        if (!record) ThrowAbsent();
    }

    const Reflected& operator*() const { return *record; }

private:
    [[noreturn]] static void ThrowAbsent();

    const Reflected* record;
};

/// Stores whole records: a table for each type and a row for each record, told apart by its key member.
/// A failure is thrown as a `SqliteException`.
class IOrm {
public:
    virtual ~IOrm() = default;

    virtual void OpenConnection(const std::string& connectionString) = 0;
    virtual void CloseConnection() = 0;

    /// Runs `work` so that all of its writes are stored, or none when it throws. It may be nested.
    /// Other threads wait meanwhile. Records in memory are not rolled back.
    virtual void Transact(const std::function<void()>& work) = 0;

    /// These four take any record of the table's type. The first answers false on any error.
    virtual bool IsTableExist(AnyRecord sample) = 0;
    virtual void CreateTable(AnyRecord sample) = 0;
    virtual void DropTable(AnyRecord sample) = 0;
    virtual void DeleteAll(AnyRecord sample) = 0;

    /// For a record type that is known only at run time.
    bool IsTableExist(const RegisteredType& type) { return IsTableExist(*type.create()); }
    void CreateTable(const RegisteredType& type) { CreateTable(*type.create()); }

    /// The text of each stored row's value in the column that tells the rows apart (`ClassParser::GetRowKey`), NULL
    /// as empty: for a key 3 it holds "3".
    virtual std::set<std::string> StoredKeys(AnyRecord sample) = 0;

    /// Throws when the key is already stored.
    virtual void Insert(AnyRecord record) = 0;
    /// These two do nothing when the key is not stored.
    virtual void Update(AnyRecord record) = 0;
    virtual void Delete(AnyRecord record) = 0;
    /// The row moves to the table's end.
    virtual void InsertOrUpdate(AnyRecord record) = 0;

    /// Every row, in table order.
    template <class T>
    Rows<T> SelectAll() {
        Rows<T> rows;
        ReadAll(T(), [&]() -> Reflected& { return *rows.emplace_back(std::make_shared<T>()); });
        return rows;
    }

private:
    /// Reads each row of the sample's table into the record that `newRecord` answers.
    virtual void ReadAll(const Reflected& sample, const std::function<Reflected&()>& newRecord) = 0;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
