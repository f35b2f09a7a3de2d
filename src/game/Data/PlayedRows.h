#pragma once

#include "host/reflect/Types.h"

#include <span>
#include <typeinfo>
#include <vector>

/// What play writes into korvan.db, beside the rows that the game brings (content/Jsons): the one list of it. Damage
/// to these is the player's loss, which the set of the last start may undo (`KorvanSqlite::FindDamage`); the rest of
/// the file is the content's, and mends in place at every start from the content's lines.
namespace Zembra::Korvan::PlayedRows {

/// A column that play writes into the content's rows.
struct Column {
    const char* name;
    /// For a truth (`Own`, `Locked`), the text of the value that grants nothing; null for another column.
    const char* grantsNothing = nullptr;
    /// The texts that it may hold; any when empty.
    std::vector<std::string> allowed = {};
};

struct Table {
    /// The row's record type, which names the table and the kinds of its columns.
    const std::type_info& row;
    /// Without any, the whole row is play's, and play makes the rows too: the content's lines only begin a new game.
    std::vector<Column> columns;

    bool IsPlays() const { return columns.empty(); }
    /// The table's name.
    std::string Name() const;
    /// A record of the table's type.
    std::unique_ptr<Reflected> Sample() const;
};

std::span<const Table> All();
/// The table of that name; null for one of the content alone.
const Table* Find(std::string_view table);

} // namespace Zembra::Korvan::PlayedRows
