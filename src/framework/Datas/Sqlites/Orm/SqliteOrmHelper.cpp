/*
 * Lets several threads work with records over one SQLite connection by holding a lock around the
 * calls to `sqliteHelper`. Record operations lock through `TakeTurn`, which also reopens a closed
 * database when `reopenWith` is set; they then get table, column and key texts from `ClassParser`
 * and pass them on to be made into SQL. Opening, closing, `Attach` and the questions about state
 * lock without reopening. Rows come through a single reader inside `sqliteHelper`, so they are
 * read before the lock is let go.
 */
#include "framework/Datas/Sqlites/Orm/SqliteOrmHelper.h"

#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "framework/Datas/Sqlites/Orm/Column/ColumnInfo.h"
#include "host/core/Refusal.h"
#include "host/prefs/DataFolder.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

using namespace ClassParser;

// Runs while the argument is being converted, so a null pointer is refused before the method takes
// its turn.
void AnyRecord::ThrowAbsent() {
    throw SqliteException("the record is absent");
}

// The caller must keep the answer in a named variable: a temporary would unlock before the work
// starts. A failed reopening does not throw here; the operation does, once it asks for the
// connection.
std::unique_lock<std::recursive_mutex> SqliteOrmHelper::TakeTurn() {
    std::unique_lock turn(mutex);
    if (!sqliteHelper.IsOpen() && !reopenWith.empty()) sqliteHelper.OpenConnection(reopenWith);
    return turn;
}

void SqliteOrmHelper::OpenConnection(const std::string& connectionString) {
    const std::scoped_lock turn(mutex);
    sqliteHelper.OpenConnection(connectionString);
}

std::string SqliteOrmHelper::OpenFailure() {
    const std::scoped_lock turn(mutex);
    return sqliteHelper.OpenFailure();
}

// `OpenFailure` copies the text and lets go of the lock, so `Refuse` runs without holding up other
// threads.
bool SqliteOrmHelper::RefuseUnlessOpen() {
    const std::string failure = OpenFailure();
    if (!failure.empty()) Refusal::Refuse("the saved game in " + DataFolder::Path() + " cannot be opened: " + failure);
    return failure.empty();
}

std::optional<std::string> SqliteOrmHelper::ExecuteScalar(const std::string& sql) {
    const auto turn = TakeTurn();
    return sqliteHelper.ExecuteScalar(sql);
}

// Locks directly, since `TakeTurn` might reopen the database just to close it.
void SqliteOrmHelper::CloseConnection() {
    const std::scoped_lock turn(mutex);
    sqliteHelper.CloseConnection();
}

// The turn lasts for the whole of `work`, so no other thread's statement through this mapper gets
// into the transaction. The mutex is recursive, so `work` may call the mapper from the same
// thread.
void SqliteOrmHelper::Transact(const std::function<void()>& work) {
    const auto turn = TakeTurn();
    sqliteHelper.Transact(work);
}

void SqliteOrmHelper::Attach(const std::string& file, const std::string& schema) {
    const std::scoped_lock turn(mutex);
    sqliteHelper.Attach(file, schema);
}

void SqliteOrmHelper::AttachTheMissing() {
    const auto turn = TakeTurn();
    sqliteHelper.AttachTheMissing();
}

bool SqliteOrmHelper::IsTransacting() {
    const std::scoped_lock turn(mutex);
    return sqliteHelper.IsTransacting();
}

void SqliteOrmHelper::Execute(const std::string& sql) {
    const auto turn = TakeTurn();
    sqliteHelper.Execute(sql);
}

void SqliteOrmHelper::Execute(const BoundStatement& statement) {
    const auto turn = TakeTurn();
    sqliteHelper.Execute(statement);
}

void SqliteOrmHelper::SetAsideAsDamaged(const std::string& why) {
    const auto turn = TakeTurn();
    sqliteHelper.SetAsideAsDamaged(why);
}

bool SqliteOrmHelper::IsTableExist(AnyRecord sample) {
    const auto turn = TakeTurn();
    return sqliteHelper.IsTableExist(GetTableName(*sample));
}

void SqliteOrmHelper::CreateTable(AnyRecord sample) {
    const auto turn = TakeTurn();
    sqliteHelper.CreateTable(GetTableName(*sample), GetColumnNames(*sample), GetColumnTypes(*sample),
                             GetColumnConditions(*sample));
}

void SqliteOrmHelper::DropTable(AnyRecord sample) {
    const auto turn = TakeTurn();
    sqliteHelper.DropTable(GetTableName(*sample));
}

void SqliteOrmHelper::DeleteAll(AnyRecord sample) {
    const auto turn = TakeTurn();
    sqliteHelper.DeleteAll(GetTableName(*sample));
}

std::set<std::string> SqliteOrmHelper::StoredKeys(AnyRecord sample) {
    const auto turn = TakeTurn();
    SqliteDataReader& reader =
        sqliteHelper.ExecuteQuery("SELECT " + GetRowKey(*sample) + " FROM " + GetTableName(*sample));
    // Copied out before the turn ends, as the next query replaces the reader. Rows with NULL share
    // one empty entry.
    std::set<std::string> keys;
    while (reader.Read()) keys.insert(reader.GetValue(0).value_or(""));
    return keys;
}

void SqliteOrmHelper::Insert(AnyRecord record) {
    const auto turn = TakeTurn();
    // The same flag goes to both lists, because names and values must agree in number or the
    // insert throws.
    const bool withKey = !IsAutoIncreament(*record);
    sqliteHelper.Insert(GetTableName(*record), GetColumnNames(*record, withKey), GetColumnValues(*record, withKey));
}

void SqliteOrmHelper::Update(AnyRecord record) {
    const auto turn = TakeTurn();
    sqliteHelper.Update(GetTableName(*record), GetColumnNames(*record), GetColumnValues(*record),
                        GetPrimaryKey(*record), GetPrimaryKeyValue(*record));
}

void SqliteOrmHelper::Delete(AnyRecord record) {
    const auto turn = TakeTurn();
    sqliteHelper.Delete(GetTableName(*record), {GetPrimaryKey(*record)}, {GetPrimaryKeyValue(*record)});
}

void SqliteOrmHelper::InsertOrUpdate(AnyRecord record) {
    const auto turn = TakeTurn();
    sqliteHelper.Replace(GetTableName(*record), GetColumnNames(*record), GetColumnValues(*record));
}

void SqliteOrmHelper::ReadAll(const Reflected& sample, const std::function<Reflected&()>& newRecord) {
    const auto turn = TakeTurn();
    SqliteDataReader& reader = sqliteHelper.SelectAll(GetTableName(sample));
    const SqlValueHolder row(reader);
    // `newRecord` must not query this mapper: the lock would let the same thread in, and its query
    // would replace the reader in use.
    while (reader.Read()) {
        for (const Field& member : GetMappedMembers(newRecord())) {
            ColumnInfoFactory::newColumnInfo(member).SetValue(member, row);
        }
    }
}

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
