/*
 * Maps a reflected record to the pieces of its table: name, columns, types, conditions, literals
 * and key. Column lists start from `GetMappedMembers`, which drops ignored members and fixes the
 * order; the list functions run one text function over that result, which keeps them parallel. Key
 * lookups take the first mapped member that counts as a key. Types and literals come from the
 * kinds in `ColumnInfoFactory`, which in turn ask here for column names.
 */
#include "framework/Datas/Sqlites/Orm/ClassParser.h"

#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "framework/Datas/Sqlites/Orm/Column/ColumnInfo.h"

#include <algorithm>

namespace Zembra::inline Datas::inline Sqlites::inline Orm::ClassParser {
namespace {

using MemberText = std::string (*)(const Field&);

ColumnAttribute SettingsOf(const Field& member) {
    const auto* attribute = GetColumnAttribute(member);
    return attribute ? *attribute : ColumnAttribute();
}

// A member is a key by its flag or by its condition alone, so `.Condition = "PRIMARY KEY
// AUTOINCREMENT"` is enough without `IsPrimaryKey`.
bool IsKey(const Field& member) {
    const ColumnAttribute settings = SettingsOf(member);
    return settings.IsPrimaryKey || IsPrimaryKey(settings.Condition);
}

std::string NameOf(const Field& member) {
    return std::string(GetColumnName(member));
}

std::string LiteralOf(const Field& member) {
    return ColumnInfoFactory::newColumnInfo(member).GetStr(member);
}

std::vector<std::string> OfEachColumn(const Reflected& record, bool withPrimaryKey, MemberText text) {
    std::vector<std::string> texts;
    for (const Field& member : GetMappedMembers(record, withPrimaryKey)) texts.push_back(text(member));
    return texts;
}

std::string OfTheKey(const Reflected& record, MemberText text) {
    const std::vector<Field> members = GetMappedMembers(record);
    // With several keys the first in mapped order wins, so a key that is a field comes before one
    // that is a property.
    const auto key = std::ranges::find_if(members, IsKey);
    return key == members.end() ? "" : text(*key);
}

} // namespace

const ColumnAttribute* GetColumnAttribute(const Field& member) {
    return ClassHelper::GetAttribute<ColumnAttribute>(member);
}

const TableAttribute* GetTableAttribute(const Reflected& record) {
    // Works because the attribute is a second base of the record; the cast finds it from the
    // record's real type.
    return dynamic_cast<const TableAttribute*>(&record);
}

std::string_view GetColumnName(const Field& member) {
    // The settings are a temporary copy, but the name is only a view, so what is returned does not
    // point into that copy.
    const std::string_view name = SettingsOf(member).Name;
    return name.empty() ? member.name : name;
}

bool IsPrimaryKey(std::string_view condition) {
    // A substring test: words around it do not matter, but the two words must be parted by exactly
    // one space.
    return Invariant::ToLower(condition).find("primary key") != std::string::npos;
}

bool IsAutoIncreament(std::string_view condition) {
    return Invariant::ToLower(condition).find("autoincrement") != std::string::npos;
}

std::string GetTableName(const Reflected& record) {
    const auto* table = GetTableAttribute(record);
    return table && !table->Name.empty() ? std::string(table->Name) : Types::ShortName(typeid(record));
}

std::vector<Field> GetMappedMembers(const Reflected& record, bool withPrimaryKey) {
    const Fields fields = Fields::Of(record);
    std::vector<Field> members(fields.begin(), fields.end());
    std::erase_if(members,
                  [&](const Field& member) { return SettingsOf(member).Ignore || (!withPrimaryKey && IsKey(member)); });
    // Moves properties behind fields and keeps the listed order within both groups: field A,
    // property B, field C become A, C, B. An unstable partition could shuffle the columns.
    std::ranges::stable_partition(members, [](const Field& member) { return !member.Attribute<PropertyAttribute>(); });
    return members;
}

std::vector<std::string> GetColumnNames(const Reflected& record, bool withPrimaryKey) {
    return OfEachColumn(record, withPrimaryKey, NameOf);
}

std::vector<std::string> GetColumnTypes(const Reflected& record, bool withPrimaryKey) {
    return OfEachColumn(record, withPrimaryKey, [](const Field& member) {
        return std::string(ColumnInfoFactory::newColumnInfo(member).GetColType());
    });
}

std::vector<std::string> GetColumnConditions(const Reflected& record, bool withPrimaryKey) {
    return OfEachColumn(record, withPrimaryKey, [](const Field& member) {
        const ColumnAttribute settings = SettingsOf(member);
        // The flag supplies the key clause only when no condition is written; a written condition
        // is used as it stands.
        return std::string(settings.IsPrimaryKey && settings.Condition.empty() ? "PRIMARY KEY" : settings.Condition);
    });
}

std::vector<std::string> GetColumnValues(const Reflected& record, bool withPrimaryKey) {
    return OfEachColumn(record, withPrimaryKey, LiteralOf);
}

std::string GetPrimaryKey(const Reflected& record) {
    return OfTheKey(record, NameOf);
}

std::string GetPrimaryKeyCondition(const Reflected& record) {
    // Gives the raw condition, so a key marked only by the flag yields an empty text here, unlike
    // in `GetColumnConditions`.
    return OfTheKey(record, [](const Field& key) { return std::string(SettingsOf(key).Condition); });
}

std::string GetPrimaryKeyValue(const Reflected& record) {
    return OfTheKey(record, LiteralOf);
}

std::optional<Field> GetRowKeyMember(const Reflected& record) {
    const std::vector<Field> members = GetMappedMembers(record);
    const auto key = std::ranges::find_if(members, IsKey);
    if (key != members.end()) return *key;
    if (members.empty()) return std::nullopt;
    return members.front();
}

std::string GetRowKey(const Reflected& record) {
    const std::optional<Field> key = GetRowKeyMember(record);
    return key ? NameOf(*key) : "";
}

std::string GetRowKeyText(const Reflected& record) {
    const std::optional<Field> key = GetRowKeyMember(record);
    // Plain text, not the SQL literal that `GetPrimaryKeyValue` gives, so it can be compared with
    // keys read from the database.
    return key ? ClassHelper::ValueText(*key) : "";
}

bool IsAutoIncreament(const Reflected& record) {
    // A record without a key has an empty condition and so answers false.
    return IsAutoIncreament(GetPrimaryKeyCondition(record));
}

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm::ClassParser
