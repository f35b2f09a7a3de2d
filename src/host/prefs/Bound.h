#pragma once

#include <string>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace Zembra::inline Host {

/// A value that reaches SQLite bound to a parameter of a statement, never spliced into its text, so that whatever it
/// holds (quotes, a NUL character) it stays a value.
using BoundValue = std::variant<int, float, std::string>;

/// A statement whose "?" parameters take the values in their order.
struct BoundStatement {
    std::string sql;
    std::vector<BoundValue> values;

    bool operator==(const BoundStatement&) const = default;
};

/// Binds the values to a prepared statement's parameters, from the first. A float that is no number binds as NULL.
/// Answers SQLite's result code.
int Bind(sqlite3_stmt* statement, const std::vector<BoundValue>& values);

} // namespace Zembra::inline Host
