#pragma once

#include "framework/Times/DateTime.h"

/// Dates in the preferences, as text.
namespace Zembra::inline Times::DatePrefs {

/// `fallback` when the key is missing. A text that is no date is replaced by `fallback`.
DateTime Get(const std::string& key, DateTime fallback);
void Set(const std::string& key, DateTime date);

} // namespace Zembra::inline Times::DatePrefs
