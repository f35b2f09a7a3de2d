#include "host/prefs/Prefs.h"

#include "host/core/Faults.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/core/Scoped.h"
#include "host/reflect/Json.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <variant>

namespace Zembra::inline Host::Prefs {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* fileName = "prefs.db";
constexpr const char* earlierFile = "prefs.json"; ///< Where builds before this one kept the preferences.
constexpr const char* carriedSuffix = ".old";
/// The file's `user_version` once its table holds the preferences, those of an earlier file included.
constexpr int currentVersion = 1;

class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& text, int sqliteCode) : std::runtime_error(text), code(sqliteCode) {}
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

private:
    int code;
};

struct Store {
    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close_v2};
    Values values;
    std::set<std::string> pending; ///< Keys changed or deleted since the disk last took them.
    bool isCleared = false;        ///< Everything has been deleted since then, ahead of `pending`.
    std::string earlier;           ///< An earlier build's file, to be set aside once its values are stored.
    int joined = 0;                ///< How many `Joined` last.
    bool isUnread = false;         ///< The file holds what could not be read, which no write may replace.

    bool HasPending() const { return isCleared || !pending.empty(); }
};

Store& TheStore() {
    return Scoped<Store>();
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const Store& store = TheStore();
    const auto entry = store.values.find(key);
    const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
    Store& store = TheStore();
    const auto [entry, isNew] = store.values.try_emplace(key, value);
    if (isNew || entry->second != value) store.pending.insert(key);
    entry->second = value;
}

/// A stored integer beyond the 32 bits of the game's own stays at the nearest end.
int Narrowed(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

float Narrowed(double value) {
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isnan(value) ? value : std::clamp(value, -largest, largest));
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char each : text) quoted += each == '\'' ? std::string("''") : std::string(1, each);
    return quoted + "'";
}

/// A literal that SQLite reads back as the same value, of the same kind.
std::string Literal(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const float* number = std::get_if<float>(&value)) {
        if (std::isnan(*number)) return "NULL";
        if (std::isinf(*number)) return *number > 0 ? "9e999" : "-9e999";
        const std::string text = fmt::format("{:.17g}", static_cast<double>(*number));
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    }
    return Quoted(std::get<std::string>(value));
}

/// The statements that bring the file in `schema` up to the store.
std::vector<std::string> WriteStatements(const Store& store, const std::string& schema) {
    std::vector<std::string> statements{
        fmt::format("CREATE TABLE IF NOT EXISTS {}.Prefs (Key TEXT PRIMARY KEY NOT NULL, Value)", schema)};
    if (store.isCleared) statements.push_back(fmt::format("DELETE FROM {}.Prefs", schema));
    for (const std::string& key : store.pending) {
        const auto entry = store.values.find(key);
        statements.push_back(entry == store.values.end()
                                 ? fmt::format("DELETE FROM {}.Prefs WHERE Key = {}", schema, Quoted(key))
                                 : fmt::format("REPLACE INTO {}.Prefs (Key, Value) VALUES ({}, {})", schema,
                                               Quoted(key), Literal(entry->second)));
    }
    statements.push_back(fmt::format("PRAGMA {}.user_version = {}", schema, currentVersion));
    return statements;
}

[[noreturn]] void Fail(sqlite3* database, const std::string& file) {
    const std::string name = std::filesystem::path(file).filename();
    if (!database) throw StorageError(name + ": out of memory", SQLITE_NOMEM);
    throw StorageError(name + ": " + sqlite3_errmsg(database), sqlite3_errcode(database));
}

void Run(Store& store, const std::string& sql) {
    if (sqlite3_exec(store.database.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(store.database.get(), store.file);
    }
}

/// Runs `read` on each row of a query.
template <class Read>
void Query(Store& store, const std::string& sql, Read read) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(store.database.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        Fail(store.database.get(), store.file);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) read(prepared);
    if (result != SQLITE_DONE) Fail(store.database.get(), store.file);
}

std::optional<Value> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return Narrowed(static_cast<std::int64_t>(sqlite3_column_int64(row, column)));
    case SQLITE_FLOAT: return Narrowed(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::nullopt;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    }
    }
}

void Connect(Store& store) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(store.file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store.database.reset(opened);
    if (result != SQLITE_OK) Fail(opened, store.file);
}

/// Opens the file and reads it. Answers its version: 0 while it holds nothing yet.
int Load(Store& store) {
    Connect(store);

    // A file cut off inside its last page can pass the check, which reads the missing bytes as zeros.
    constexpr std::uintmax_t smallestPage = 512;
    bool isSound = std::filesystem::file_size(store.file) % smallestPage == 0;
    Query(store, "PRAGMA quick_check(1)",
          [&](sqlite3_stmt* row) { isSound = isSound && ValueOf(row, 0) == Value(std::string("ok")); });
    if (!isSound) throw StorageError(std::string(fileName) + " is damaged", SQLITE_CORRUPT);

    int version = 0;
    Query(store, "PRAGMA user_version", [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    bool hasTable = false;
    Query(store, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Prefs'",
          [&](sqlite3_stmt*) { hasTable = true; });
    if (!hasTable) return 0;
    Query(store, "SELECT Key, Value FROM Prefs", [&](sqlite3_stmt* row) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (std::optional<Value> value = ValueOf(row, 1); key && value) store.values[key] = std::move(*value);
    });
    return version;
}

Values ParseEarlier(const std::optional<std::string>& text) {
    if (!text) throw ContentError("it cannot be read");
    Values values;
    const Json object = Json::Parse(*text);
    for (const auto& [key, value] : object.Members()) {
        if (value.IsInteger()) {
            values[key] = Narrowed(value.AsInteger());
        } else if (value.Is(Json::Kind::Number)) {
            values[key] = Narrowed(static_cast<double>(value.AsFloat()));
        } else {
            values[key] = value.AsText();
        }
    }
    return values;
}

/// What an earlier build's file holds; nothing when it is damaged, which is then set aside.
Values ReadEarlier(const std::string& file) {
    try {
        return ParseEarlier(Files::Read(file));
    } catch (const ContentError&) {
        const std::string kept = std::filesystem::path(Files::SetAside(file)).filename();
        Notices::Tell("Your settings were damaged and start afresh. The old file is kept as " + kept + ".");
        return {};
    }
}

/// Once the disk holds what an earlier file held, that file is never read again.
void SetEarlierAside(Store& store) {
    if (store.earlier.empty()) return;
    std::error_code ignored; // A file left behind is harmless: the version says that it has been carried over.
    std::filesystem::rename(store.earlier, store.earlier + carriedSuffix, ignored);
    store.earlier.clear();
}

/// Marks of payments, which no two share, in this run or another.
std::uint64_t NewMark() {
    static std::mt19937_64 marks(std::random_device{}());
    return marks();
}

void TakeOpened(Store& store) {
    store.pending.clear();
    store.isCleared = false;
    SetEarlierAside(store);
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
    return TheStore().values.contains(key);
}

void Delete(const std::string& key) {
    Store& store = TheStore();
    if (store.values.erase(key) > 0) store.pending.insert(key);
}

void DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    store.pending.clear();
    store.isCleared = true;
}

void Open(const std::string& folder) {
    Store& store = TheStore() = {};
    store.file = folder + "/" + fileName;
    int version = 0;
    try {
        try {
            version = Load(store);
        } catch (const StorageError& error) {
            if (!error.IsDamage()) throw;
            store.database.reset();
            store.values.clear();
            const std::string kept = std::filesystem::path(Files::SetAside(store.file)).filename();
            Notices::Tell("Your settings were damaged and start afresh. The old file is kept as " + kept + ".");
            version = Load(store);
        }
    } catch (const std::exception& error) {
        store.database.reset();
        std::error_code unknown;
        store.isUnread = std::filesystem::exists(store.file, unknown) || unknown;
        Notices::Tell(std::string("Your settings cannot be saved: ") + error.what());
    }

    const std::string earlier = folder + "/" + earlierFile;
    if (!std::filesystem::exists(earlier)) return;
    store.earlier = earlier;
    if (version >= currentVersion) return SetEarlierAside(store); // Carried over by a start that ended just then.
    for (auto& [key, value] : ReadEarlier(earlier)) {
        store.values.insert_or_assign(key, std::move(value));
        store.pending.insert(key);
    }
    Commit();
}

const std::string& File() {
    return TheStore().file;
}

bool IsUnread() {
    return TheStore().isUnread;
}

void Commit() {
    Store& store = TheStore();
    if ((!store.HasPending() && store.earlier.empty()) || store.joined > 0 || store.isUnread) return;
    try {
        if (!store.database) Connect(store);
        Run(store, "BEGIN IMMEDIATE");
        for (const std::string& statement : WriteStatements(store, "main")) Run(store, statement);
        Run(store, "COMMIT");
        TakeOpened(store);
    } catch (const std::exception& error) {
        if (store.database && !sqlite3_get_autocommit(store.database.get())) {
            sqlite3_exec(store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        Notices::Tell(std::string("Your progress is not being saved: ") + error.what());
    }
}

struct Joined::Before {
    Values values;
    std::set<std::string> pending;
    bool isCleared;
};

Joined::Joined()
    : before(new Before{TheStore().values, TheStore().pending, TheStore().isCleared}),
      isOutermost(TheStore().joined++ == 0), mark(NewMark()) {}

Joined::~Joined() {
    Store& store = TheStore();
    --store.joined;
    if (!before) return;
    store.values = std::move(before->values);
    store.pending = std::move(before->pending);
    store.isCleared = before->isCleared;
}

std::vector<std::string> Joined::Statements(const std::string& schema) const {
    if (!isOutermost) return {};
    std::vector<std::string> statements = WriteStatements(TheStore(), schema);
    statements.push_back(fmt::format("CREATE TABLE IF NOT EXISTS {}.Commits (Id INTEGER PRIMARY KEY, Mark)", schema));
    statements.push_back(fmt::format("REPLACE INTO {}.Commits (Id, Mark) VALUES (1, '{}')", schema, mark));
    return statements;
}

bool Joined::IsOnDisk() const {
    Store& store = TheStore();
    if (!isOutermost || !store.database) return false;
    bool isFound = false;
    try {
        Query(store, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Commits'",
              [&](sqlite3_stmt*) { isFound = true; });
        if (!isFound) return false;
        isFound = false;
        Query(store, fmt::format("SELECT 1 FROM Commits WHERE Id = 1 AND Mark = '{}'", mark),
              [&](sqlite3_stmt*) { isFound = true; });
    } catch (const StorageError&) {
        return false; // What cannot be read is not counted on.
    }
    return isFound;
}

void Joined::Stored() {
    if (isOutermost) TakeOpened(TheStore());
    before.reset();
}

} // namespace Zembra::inline Host::Prefs
