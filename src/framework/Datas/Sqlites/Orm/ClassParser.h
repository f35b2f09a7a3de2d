#pragma once

#include "framework/Datas/Sqlites/Orm/Attributes/Attributes.h"
#include "host/reflect/Fields.h"

#include <optional>

/// How a record's field list becomes a table. A record is mapped as what it really is, whatever it is held as.
namespace Zembra::inline Datas::inline Sqlites::inline Orm::ClassParser {

/// These two answer null when there is no such attribute.
const ColumnAttribute* GetColumnAttribute(const Field& member);
const TableAttribute* GetTableAttribute(const Reflected& record);

std::string_view GetColumnName(const Field& member);

/// What a column's condition says, in any letter case.
bool IsPrimaryKey(std::string_view condition);
bool IsAutoIncreament(std::string_view condition);

/// The type's short name, unless a `TableAttribute` gives another.
std::string GetTableName(const Reflected& record);

/// The members that have a column: fields, then properties. Valid while the record lives.
std::vector<Field> GetMappedMembers(const Reflected& record, bool withPrimaryKey = true);

/// These four are parallel to the mapped members.
std::vector<std::string> GetColumnNames(const Reflected& record, bool withPrimaryKey = true);
std::vector<std::string> GetColumnTypes(const Reflected& record, bool withPrimaryKey = true);
std::vector<std::string> GetColumnConditions(const Reflected& record, bool withPrimaryKey = true);
std::vector<std::string> GetColumnValues(const Reflected& record, bool withPrimaryKey = true);

/// The key's column name, its condition as written and its literal; empty for a record without a key.
std::string GetPrimaryKey(const Reflected& record);
std::string GetPrimaryKeyCondition(const Reflected& record);
std::string GetPrimaryKeyValue(const Reflected& record);

/// The column that tells the rows of the record's table apart: its key, or the first column of a record without one.
std::string GetRowKey(const Reflected& record);
/// Its member; none for a record without columns.
std::optional<Field> GetRowKeyMember(const Reflected& record);
/// The text of the record's value in that column, as the database reads it back.
std::string GetRowKeyText(const Reflected& record);

/// Whether the database numbers the record's key.
bool IsAutoIncreament(const Reflected& record);

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm::ClassParser
