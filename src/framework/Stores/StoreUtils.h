#pragma once

namespace Zembra::inline Stores::StoreUtils {

/// The file for a store that keeps a database of its own.
inline constexpr const char* DB_NAME = "store.db";

} // namespace Zembra::inline Stores::StoreUtils
