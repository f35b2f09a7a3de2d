/*
 * Hands a list of values to SQLite by the type each one holds, stopping at the first that fails.
 */
#include "host/prefs/Bound.h"

#include <sqlite3.h>

#include <cmath>

namespace Zembra::inline Host {

int Bind(sqlite3_stmt* statement, const std::vector<BoundValue>& values) {
    int result = SQLITE_OK;
    for (int index = 1; const BoundValue& value : values) {
        if (const int* whole = std::get_if<int>(&value)) {
            result = sqlite3_bind_int(statement, index, *whole);
        } else if (const float* number = std::get_if<float>(&value)) {
            result = std::isnan(*number) ? sqlite3_bind_null(statement, index)
                                         : sqlite3_bind_double(statement, index, static_cast<double>(*number));
        } else {
            const std::string& text = std::get<std::string>(value);
            // SQLite copies the text, so `values` may be gone before the statement runs. The
            // explicit size carries it past any NUL.
            result = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        // More values than parameters end here with SQLITE_RANGE; those before stay bound.
        if (result != SQLITE_OK) return result;
        ++index;
    }
    return result;
}

} // namespace Zembra::inline Host
