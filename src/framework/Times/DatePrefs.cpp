/*
 * Stores dates as preference text and reads them back through `DateTime`.
 */
#include "framework/Times/DatePrefs.h"

#include "host/prefs/Prefs.h"

namespace Zembra::inline Times::DatePrefs {

DateTime Get(const std::string& key, DateTime fallback) {
    if (const std::optional<DateTime> stored = DateTime::TryParse(Prefs::GetString(key))) return *stored;
    // Only unreadable text is overwritten; a missing key stays missing.
    if (Prefs::Has(key)) Set(key, fallback);
    return fallback;
}

void Set(const std::string& key, DateTime date) {
    Prefs::SetString(key, date.ToString());
}

} // namespace Zembra::inline Times::DatePrefs
