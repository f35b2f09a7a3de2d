#include "host/prefs/Prefs.h"

#include "host/core/Faults.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/core/Scoped.h"
#include "host/reflect/Json.h"

#include <filesystem>
#include <map>
#include <variant>

namespace Zembra::inline Host::Prefs {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::string file; ///< Empty while there is none that may be written.
    std::map<std::string, Value> values;
    bool changed = false;
};

template <class T>
T Get(const std::string& key, const T& fallback) {
    const Store& store = Scoped<Store>();
    const auto entry = store.values.find(key);
    const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
    Store& store = Scoped<Store>();
    const auto [entry, isNew] = store.values.try_emplace(key, value);
    store.changed |= isNew || entry->second != value;
    entry->second = value;
}

std::map<std::string, Value> Parse(const std::optional<std::string>& text) {
    if (!text) throw ContentError("it cannot be read");
    std::map<std::string, Value> values;
    const Json object = Json::Parse(*text);
    for (const auto& [key, value] : object.Members()) {
        if (value.IsInteger()) {
            values[key] = static_cast<int>(value.AsInteger());
        } else if (value.Is(Json::Kind::Number)) {
            values[key] = value.AsFloat();
        } else {
            values[key] = value.AsText();
        }
    }
    return values;
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Has(const std::string& key) {
    return Scoped<Store>().values.contains(key);
}

void Delete(const std::string& key) {
    Store& store = Scoped<Store>();
    store.changed |= store.values.erase(key) > 0;
}

void DeleteAll() {
    Store& store = Scoped<Store>();
    store.values.clear();
    store.changed = true;
}

void Open(const std::string& file) {
    Store& store = Scoped<Store>() = {};
    try {
        if (std::filesystem::exists(file)) store.values = Parse(Files::Read(file));
    } catch (const ContentError&) {
        const std::string kept = std::filesystem::path(Files::SetAside(file)).filename();
        Notices::Tell("Your settings were damaged and start afresh. The old file is kept as " + kept + ".");
    }
    store.file = file;
}

void Commit() {
    Store& store = Scoped<Store>();
    if (!store.changed || store.file.empty()) return;
    Json object = Json::Object();
    for (const auto& [key, value] : store.values) {
        object.Members().push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    try {
        Files::Replace(store.file, object.Dump() + "\n");
        store.changed = false;
    } catch (const std::system_error& error) {
        Notices::Tell(std::string("Your progress is not being saved: ") + error.what());
    }
}

} // namespace Zembra::inline Host::Prefs
