#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"

#include <algorithm>

namespace Zembra::Korvan {

/// The first row whose column has that value, else null: `FindRow(rows, &Boxer::No, 12)`.
template <class Row, class Column, class Value>
std::shared_ptr<Row> FindRow(const Rows<Row>& rows, Column column, const Value& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : *found;
}

/// The rows in ascending order of a column; equal ones stay in table order.
template <class Row, class Column>
Rows<Row> SortedBy(Rows<Row> rows, Column column) {
    std::ranges::stable_sort(rows, {}, column);
    return rows;
}

} // namespace Zembra::Korvan
