#pragma once

#include <string>

/// The preferences store: integers, floats and texts by key, in prefs.json. A key that is missing or holds another
/// kind reads as its fallback. A frame's writes reach the disk together, at its end. Main thread only.
namespace Zembra::inline Host::Prefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// Reads the file, if there is one. A damaged one is set aside and the player is told.
void Open(const std::string& file);
/// Writes what has changed. When that fails the old file stays, the player is told, and the next commit tries again.
void Commit();

} // namespace Zembra::inline Host::Prefs
