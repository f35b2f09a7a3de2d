#pragma once

#include "framework/Datas/Sqlites/SqliteConnection.h"
#include "host/reflect/Fields.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// The values of one row.
class ValueHolder {
public:
    virtual ~ValueHolder() = default;

    /// None for NULL. Throws when there is no such column.
    virtual std::optional<std::string> GetValue(std::string_view columnName) const = 0;
};

/// The current row of a reader.
class SqlValueHolder : public ValueHolder {
public:
    explicit SqlValueHolder(const SqliteDataReader& reader) : sqliteDataReader(reader) {}

    std::optional<std::string> GetValue(std::string_view columnName) const override {
        return sqliteDataReader.GetValue(columnName);
    }

private:
    const SqliteDataReader& sqliteDataReader;
};

/// How the members of one value type are stored. Saved games rely on these forms.
class ColumnInfo {
public:
    virtual ~ColumnInfo() = default;

    /// The declared SQL type.
    virtual const char* GetColType() const;
    /// The SQL literal of the member's value.
    virtual std::string GetStr(const Field& member) const;
    /// Sets the member from its column.
    virtual void SetValue(const Field& member, const ValueHolder& row) const;

private:
    virtual void Assign(const Field& member, const std::optional<std::string>& stored) const = 0;
};

/// The family of kinds for fields: one that cannot be read is logged and keeps its value.
class FieldColumnInfo : public ColumnInfo {
public:
    void SetValue(const Field& member, const ValueHolder& row) const override;
};

/// The family of kinds for properties: one that cannot be read throws.
class PropertyColumnInfo : public ColumnInfo {
public:
    void SetValue(const Field& member, const ValueHolder& row) const override;
};

namespace ColumnInfoFactory {

/// The kind for the member's value type. Kinds have no state: all members and threads share them.
const ColumnInfo& newColumnInfo(const Field& member);

} // namespace ColumnInfoFactory
} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
