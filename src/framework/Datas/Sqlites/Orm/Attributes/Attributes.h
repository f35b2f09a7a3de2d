#pragma once

#include <string_view>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// How a member is stored: `fields("UID", UID, ColumnAttribute{.IsPrimaryKey = true})`.
struct ColumnAttribute {
    std::string_view Name = {}; ///< The column's name, when it is not the member's.
    bool IsPrimaryKey = false;
    std::string_view Condition = {}; ///< Follows the column's type in the table's definition.
    bool Ignore = false;             ///< The member has no column.
};

/// A second base of a record whose table is not named after its type.
struct TableAttribute {
    std::string_view Name = {};
};

/// The member's column in the sheet in which content is authored.
struct ExcelColumnAttribute {
    int Index = 0;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
