#include "host/prefs/Prefs.h"

#include "host/core/Faults.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/core/Scoped.h"
#include "host/prefs/DamagedFile.h"
#include "host/prefs/EarlierPrefs.h"
#include "host/prefs/SavedSet.h"
#include "host/prefs/Stored.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <variant>

namespace Zembra::inline Host::Prefs {
namespace {

using Value = BoundValue;

constexpr const char* fileName = "prefs.db";
constexpr const char* earlierFile = "prefs.json"; ///< Where builds before this one kept the preferences.
constexpr const char* carriedSuffix = ".old";
/// The file's `user_version` once its table holds the preferences, those of an earlier file included.
constexpr int currentVersion = 1;

class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& text, int sqliteCode, std::string why = "")
        : std::runtime_error(text), code(sqliteCode), reason(std::move(why)) {}
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
    /// What is wrong with a damaged file, when it is known.
    const std::string& Why() const { return reason; }

private:
    int code;
    std::string reason;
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
    bool isBloated = false;        ///< The file held values too large to be kept, whose pages it still has.

    bool HasPending() const { return isCleared || !pending.empty(); }
};

Store& TheStore() {
    return Scoped<Store>();
}

const Value* Find(const std::string& key) {
    const Store& store = TheStore();
    const auto entry = store.values.find(key);
    return entry == store.values.end() ? nullptr : &entry->second;
}

void Set(const std::string& key, const Value& value) {
    if (IsTooLarge(key, value)) {
        return Notices::Tell(
            fmt::format("The setting {} is larger than {} kB, and is not saved.", Shown(key), largestText / 1024));
    }
    Store& store = TheStore();
    const auto [entry, isNew] = store.values.try_emplace(key, value);
    if (isNew || entry->second != value) store.pending.insert(key);
    entry->second = value;
}

/// The statements that bring the file in `schema` up to the store. Keys and values are bound, never spliced.
std::vector<BoundStatement> WriteStatements(const Store& store, const std::string& schema) {
    std::vector<BoundStatement> statements{
        {fmt::format("CREATE TABLE IF NOT EXISTS {}.Prefs (Key TEXT PRIMARY KEY NOT NULL, Value)", schema)}};
    if (store.isCleared) statements.push_back({fmt::format("DELETE FROM {}.Prefs", schema)});
    for (const std::string& key : store.pending) {
        const auto entry = store.values.find(key);
        statements.push_back(
            entry == store.values.end()
                ? BoundStatement{fmt::format("DELETE FROM {}.Prefs WHERE Key = ?", schema), {key}}
                : BoundStatement{fmt::format("REPLACE INTO {}.Prefs (Key, Value) VALUES (?, ?)", schema),
                                 {key, entry->second}});
    }
    statements.push_back({fmt::format("PRAGMA {}.user_version = {}", schema, currentVersion)});
    return statements;
}

[[noreturn]] void Fail(sqlite3* database, const std::string& file) {
    const std::string name = std::filesystem::path(file).filename();
    if (!database) throw StorageError(name + ": out of memory", SQLITE_NOMEM);
    throw StorageError(name + ": " + sqlite3_errmsg(database), sqlite3_errcode(database));
}

/// Runs `read` on each row of a query.
template <class Read>
void Query(Store& store, const BoundStatement& query, Read read) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(store.database.get(), query.sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        Fail(store.database.get(), store.file);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (Bind(prepared, query.values) != SQLITE_OK) Fail(store.database.get(), store.file);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) read(prepared);
    if (result != SQLITE_DONE) Fail(store.database.get(), store.file);
}

void Run(Store& store, const BoundStatement& statement) {
    Query(store, statement, [](sqlite3_stmt*) {});
}

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

std::optional<Value> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return Narrowed(static_cast<std::int64_t>(sqlite3_column_int64(row, column)));
    case SQLITE_FLOAT: return Narrowed(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::nullopt;
    default: return TextOf(row, column);
    }
}

/// Tells the player, once, of the settings that are left out.
void TellLeftOut(const std::vector<std::string>& leftOut, const std::string& from, const std::string& kept) {
    if (leftOut.empty()) return;
    Notices::Tell(fmt::format("Some settings in {} cannot be read and are left out: {}.{}", from,
                              fmt::join(leftOut, ", "), kept.empty() ? "" : " The file is kept as " + kept + "."));
}

void Connect(Store& store) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(store.file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store.database.reset(opened);
    if (result != SQLITE_OK) Fail(opened, store.file);
}

/// The columns of a table; none when there is no such table.
std::set<std::string> ColumnsOf(Store& store, const std::string& table) {
    std::set<std::string> columns;
    Query(store, {"SELECT name FROM pragma_table_info(?)", {table}},
          [&](sqlite3_stmt* row) { columns.insert(TextOf(row, 0)); });
    return columns;
}

int VersionOf(Store& store) {
    int version = 0;
    Query(store, {"PRAGMA user_version"}, [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    return version;
}

/// What is wrong with the table of a file that SQLite finds sound; nothing when it is right or not there yet.
std::optional<std::string> WhatIsWrong(Store& store, int version) {
    const std::set<std::string> columns = ColumnsOf(store, "Prefs");
    // Every commit makes the table, and a file of this version has had one.
    if (columns.empty())
        return version >= currentVersion ? std::optional<std::string>("its table Prefs is missing") : std::nullopt;
    for (const char* needed : {"Key", "Value"}) {
        if (!columns.contains(needed)) return fmt::format("its table Prefs has no column {}", needed);
    }
    return std::nullopt;
}

/// The judge of the set of the last start: the same, on a file that the store has not opened.
std::optional<std::string> Judge(const std::string& file, const std::string&) {
    Store examined{.file = file};
    try {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        examined.database.reset(opened);
        if (result != SQLITE_OK) return std::nullopt; // Refused when the store opens it.
        return WhatIsWrong(examined, VersionOf(examined));
    } catch (const StorageError&) {
        return std::nullopt; // Nor is what cannot be read now the judge's to tell.
    }
}

const bool isMember = (SavedSet::Member(fileName, Judge), true);

/// Opens the file and reads it. Answers its version: 0 while it holds nothing yet. A value too large to be kept is left
/// out, and deleted at the next commit.
int Load(Store& store) {
    Connect(store);

    // A file cut off inside its last page can pass the check, which reads the missing bytes as zeros.
    constexpr std::uintmax_t smallestPage = 512;
    bool isSound = std::filesystem::file_size(store.file) % smallestPage == 0;
    Query(store, {"PRAGMA quick_check(1)"},
          [&](sqlite3_stmt* row) { isSound = isSound && ValueOf(row, 0) == Value(std::string("ok")); });
    if (!isSound) throw StorageError(std::string(fileName) + " is damaged", SQLITE_CORRUPT);

    const int version = VersionOf(store);
    if (const std::optional<std::string> why = WhatIsWrong(store, version)) {
        throw StorageError(std::string(fileName) + " is damaged: " + *why, SQLITE_CORRUPT, *why);
    }
    if (ColumnsOf(store, "Prefs").empty()) return 0;

    std::vector<std::string> tooLarge;
    Query(store, {"SELECT Key, Value FROM Prefs"}, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) return;
        const std::string key = TextOf(row, 0);
        const int type = sqlite3_column_type(row, 1);
        const bool isText = type == SQLITE_TEXT || type == SQLITE_BLOB;
        if (key.size() > largestText || (isText && std::size_t(sqlite3_column_bytes(row, 1)) > largestText)) {
            tooLarge.push_back(fmt::format("{} (larger than {} kB)", Shown(key), largestText / 1024));
            store.pending.insert(key);
            store.isBloated = true;
        } else if (std::optional<Value> value = ValueOf(row, 1)) {
            Merge(store.values, key, std::move(*value));
        }
    });
    TellLeftOut(tooLarge, fileName, "");
    return version;
}

/// What an earlier build's file holds; nothing when it is damaged, which is then set aside.
Values ReadEarlier(const std::string& file) {
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw ContentError("it cannot be read");
        EarlierFile read = ReadEarlierFile(*text);
        TellLeftOut(read.leftOut, earlierFile, std::string(earlierFile) + carriedSuffix);
        return std::move(read.values);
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
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const int* whole = std::get_if<int>(value)) return *whole;
    const std::optional<double> number = NumberOf(*value);
    if (!number || std::trunc(*number) != *number) return fallback;
    return Narrowed(static_cast<std::int64_t>(std::clamp(*number, -0x1p62, 0x1p62)));
}

float GetFloat(const std::string& key, float fallback) {
    const Value* value = Find(key);
    const std::optional<double> number = value ? NumberOf(*value) : std::nullopt;
    if (const float* stored = value ? std::get_if<float>(value) : nullptr) return *stored;
    return number ? Narrowed(*number) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : fallback;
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

Kind KindOf(const std::string& key) {
    const Value* value = Find(key);
    if (!value) return Kind::none;
    if (std::holds_alternative<int>(*value)) return Kind::whole;
    return std::holds_alternative<float>(*value) ? Kind::number : Kind::text;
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
    bool isClean = true;
    std::error_code unknown;
    const auto status = std::filesystem::symlink_status(store.file, unknown);
    const bool isLink = std::filesystem::is_symlink(status);
    if (isLink ? !std::filesystem::exists(store.file, unknown)
               : std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error(fmt::format("the settings in {} cannot be opened: {} is {}", folder, fileName,
                                             isLink ? "a link to nothing" : "not a file"));
    }
    if (const int readable = open(store.file.c_str(), O_RDONLY | O_CLOEXEC); readable >= 0) {
        close(readable);
    } else if (errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("the settings in {} cannot be opened: {}", folder, fileName));
    }
    try {
        DamagedFile::Open(store.file, [&]() -> std::optional<std::string> {
            try {
                version = Load(store);
                return std::nullopt;
            } catch (const StorageError& error) {
                if (!error.IsDamage()) throw;
                store = Store{.file = store.file};
                isClean = false;
                return error.Why();
            }
        });
    } catch (const std::exception& error) {
        store.database.reset();
        isClean = false;
        store.isUnread = std::filesystem::exists(store.file, unknown) || unknown;
        Notices::Tell(std::string("Your settings cannot be saved: ") + error.what());
    }

    const std::string earlier = folder + "/" + earlierFile;
    if (std::filesystem::exists(earlier)) {
        store.earlier = earlier;
        if (version >= currentVersion) {
            SetEarlierAside(store); // Carried over by a start that ended just then.
        } else {
            for (auto& [key, value] : ReadEarlier(earlier)) {
                store.values.insert_or_assign(key, std::move(value));
                store.pending.insert(key);
            }
        }
    }
    Commit();
    if (!isClean || !store.database || store.HasPending()) return;
    // Gives back the pages of what was left out, which the next set of copies would otherwise take too.
    if (store.isBloated) sqlite3_exec(store.database.get(), "VACUUM", nullptr, nullptr, nullptr);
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
        Run(store, {"BEGIN IMMEDIATE"});
        for (const BoundStatement& statement : WriteStatements(store, "main")) Run(store, statement);
        Run(store, {"COMMIT"});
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

std::vector<BoundStatement> Joined::Statements(const std::string& schema) const {
    if (!isOutermost) return {};
    std::vector<BoundStatement> statements = WriteStatements(TheStore(), schema);
    statements.push_back({fmt::format("CREATE TABLE IF NOT EXISTS {}.Commits (Id INTEGER PRIMARY KEY, Mark)", schema)});
    statements.push_back(
        {fmt::format("REPLACE INTO {}.Commits (Id, Mark) VALUES (1, ?)", schema), {std::to_string(mark)}});
    return statements;
}

bool Joined::IsOnDisk() const {
    Store& store = TheStore();
    if (!isOutermost || !store.database) return false;
    bool isFound = false;
    try {
        Query(store, {"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Commits'"},
              [&](sqlite3_stmt*) { isFound = true; });
        if (!isFound) return false;
        isFound = false;
        Query(store, {"SELECT 1 FROM Commits WHERE Id = 1 AND Mark = ?", {std::to_string(mark)}},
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
