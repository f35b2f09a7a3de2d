#include "host/prefs/SavedSet.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Zembra::inline Host::SavedSet {
namespace {

namespace fs = std::filesystem;

constexpr const char* setsFolder = "copies";
constexpr const char* listName = "set";
constexpr const char* listHeading = "korvan set 1";
/// Beside a set's folder while it is being made; what a start finds of it was never finished.
constexpr const char* unfinishedSuffix = ".new";
constexpr const char* restoringName = "restoring";
/// A member's copy beside it, on its way into its place.
constexpr const char* draftSuffix = ".restore";
constexpr const char* damagedSuffix = ".damaged";
constexpr const char* newerSuffix = ".newer";
/// What earlier builds kept beside each file, one file at a time.
constexpr const char* oldCopySuffix = ".good";

struct Entry {
    std::string name;
    Judge judge;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> members;
    return members;
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection OpenDatabase(const std::string& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    Connection database(opened, sqlite3_close_v2);
    if (result != SQLITE_OK) {
        throw std::system_error(result, std::generic_category(),
                                fmt::format("{}: {}", fs::path(file).filename().string(), sqlite3_errstr(result)));
    }
    return database;
}

/// Copies every page of a database to a new file, which replaces nothing and is no link, in one step.
void Copy(const std::string& from, const std::string& to) {
    std::error_code ignored;
    fs::remove(to, ignored); // Perhaps a link that was put there: it goes, and what it names is left alone.
    fs::remove(to + "-journal", ignored);
    const Connection source = OpenDatabase(from, SQLITE_OPEN_READONLY);
    const Connection target = OpenDatabase(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) throw std::runtime_error(fmt::format("{}: {}", to, sqlite3_errmsg(target.get())));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    const int result = stepped == SQLITE_DONE ? finished : stepped;
    if (result != SQLITE_OK) {
        throw std::runtime_error(
            fmt::format("{} cannot be copied: {}", fs::path(from).filename().string(), sqlite3_errstr(result)));
    }
}

/// A checksum of a file's bytes, which tells a copy cut short or written over from the one that was listed.
std::uint64_t ChecksumOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char each : bytes) hash = (hash ^ static_cast<unsigned char>(each)) * 0x100000001b3;
    return hash;
}

/// A member as a set lists it: there, with its size and checksum, or absent when the start found no such file.
struct Listed {
    std::string name;
    bool isAbsent = false;
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};

struct Set {
    int generation = 0;
    std::string folder;
    std::vector<Listed> members;

    bool IsAbsent(const std::string& name) const {
        const auto found = std::ranges::find(members, name, &Listed::name);
        return found != members.end() && found->isAbsent;
    }
};

constexpr const char* absentWord = "absent";

std::string ListOf(int generation, const std::vector<Listed>& members) {
    std::string list = fmt::format("{}\ngeneration {}\n", listHeading, generation);
    for (const Listed& member : members) {
        list += member.isAbsent ? fmt::format("{} {}\n", member.name, absentWord)
                                : fmt::format("{} {} {:016x}\n", member.name, member.size, member.checksum);
    }
    return list;
}

/// The set in a folder, when its list names every member and no other, and each copy that it lists is there with its
/// size and checksum.
std::optional<Set> ReadComplete(const std::string& folder, int generation) {
    const std::optional<std::string> list = Files::Read(folder + "/" + listName);
    if (!list) return std::nullopt;
    std::istringstream lines(*list);
    std::string line;
    if (!std::getline(lines, line) || line != listHeading || !std::getline(lines, line) ||
        line != fmt::format("generation {}", generation)) {
        return std::nullopt;
    }
    Set set{generation, folder, {}};
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        Listed member;
        std::string second;
        if (!(words >> member.name >> second)) return std::nullopt;
        member.isAbsent = second == absentWord;
        if (!member.isAbsent) {
            std::istringstream size(second);
            if (!(size >> member.size) || !(words >> std::hex >> member.checksum)) return std::nullopt;
        }
        set.members.push_back(member);
    }
    std::vector<std::string> names;
    for (const Listed& member : set.members) names.push_back(member.name);
    std::vector<std::string> expected = Members();
    std::ranges::sort(names);
    std::ranges::sort(expected);
    if (names != expected) return std::nullopt;
    const bool isWhole = std::ranges::all_of(set.members, [&](const Listed& member) {
        if (member.isAbsent) return true;
        const std::optional<std::string> bytes = Files::Read(folder + "/" + member.name);
        return bytes && bytes->size() == member.size && ChecksumOf(*bytes) == member.checksum;
    });
    return isWhole ? std::optional<Set>(std::move(set)) : std::nullopt;
}

/// The generations of the folders under `copies`, whole or not, newest first.
std::vector<int> Generations(const std::string& sets) {
    std::vector<int> generations;
    std::error_code unknown;
    for (const fs::directory_entry& entry : fs::directory_iterator(sets, unknown)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(unfinishedSuffix)) name.resize(name.size() - std::string_view(unfinishedSuffix).size());
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        generations.push_back(std::stoi(name));
    }
    std::ranges::sort(generations, std::ranges::greater());
    generations.erase(std::unique(generations.begin(), generations.end()), generations.end());
    return generations;
}

std::optional<Set> NewestSet(const std::string& sets) {
    for (const int generation : Generations(sets)) {
        const std::string folder = fmt::format("{}/{}", sets, generation);
        std::error_code unknown;
        if (fs::is_symlink(folder, unknown) || !fs::is_directory(folder, unknown)) continue;
        if (std::optional<Set> set = ReadComplete(folder, generation)) return set;
    }
    return std::nullopt;
}

/// Makes `copies` a folder of the game's own: a link or a file put in its place goes.
void MakeSetsFolder(const std::string& sets) {
    std::error_code unknown;
    if (fs::is_symlink(sets, unknown) || (fs::exists(sets, unknown) && !fs::is_directory(sets, unknown))) {
        fs::remove(sets);
    }
    fs::create_directories(sets);
}

/// What a start finds a member to be.
enum class State {
    Sound,
    Missing,    ///< No file: a new one begins, unless the set has it.
    Empty,      ///< 0 bytes, which SQLite would take for a new file; what a power cut can leave of a renamed one.
    Damaged,    ///< SQLite or the member's judge finds it damaged.
    Unopenable, ///< A folder, a link to nothing, a file that may not be read: the game refuses it when it opens it.
};

struct Verdict {
    State state = State::Sound;
    std::string why;
};

/// Whether SQLite finds a file sound, having played back a journal that a kill left beside it; none when it cannot
/// look. The connection is closed before the member's judge opens its own.
std::optional<State> CheckedBySqlite(const std::string& file) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection database(opened, sqlite3_close_v2);
    if (result != SQLITE_OK) return State::Unopenable;
    sqlite3_stmt* prepared = nullptr;
    result = sqlite3_prepare_v2(opened, "PRAGMA quick_check(1)", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(prepared, sqlite3_finalize);
    if (result == SQLITE_OK) result = sqlite3_step(prepared);
    const bool isDamage = (result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB;
    if (result != SQLITE_ROW) return isDamage ? State::Damaged : State::Unopenable;
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    // A file cut off inside its last page can pass the check, which reads the missing bytes as zeros. Its size is read
    // after the check, which plays back a journal left by a kill.
    constexpr std::uintmax_t smallestPage = 512;
    std::error_code unknown;
    const bool isSound = answer && std::string_view(answer) == "ok" && fs::file_size(file, unknown) % smallestPage == 0;
    return isSound ? State::Sound : State::Damaged;
}

Verdict Examine(const std::string& file, const Judge& judge, const std::string& copy) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        return errno == ENOENT ? Verdict{State::Missing, "it is missing"} : Verdict{State::Unopenable};
    }
    // A link is followed: the player may keep his files elsewhere. One to nothing is refused.
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {State::Unopenable};
    if (status.st_size == 0) return {State::Empty, "it is empty"};

    if (const std::optional<State> checked = CheckedBySqlite(file); checked != State::Sound) return {*checked, ""};
    if (!judge) return {};
    try {
        if (std::optional<std::string> why = judge(file, copy)) return {State::Damaged, std::move(*why)};
    } catch (const std::exception& error) {
        // What cannot be looked at is neither copied nor put back; the game says why when it opens it.
        HostLog::Write(fmt::format("{} cannot be looked at: {}", fs::path(file).filename().string(), error.what()));
        return {State::Unopenable};
    }
    return {};
}

std::string Named(const std::string& file) {
    return fs::path(file).filename().string();
}

/// What the file `restoring` says: each damaged member with why, and the members that the set does not have.
struct Restoring {
    std::vector<std::pair<std::string, std::string>> damaged;
    std::vector<std::string> absent;

    std::string Text() const {
        std::string text;
        for (const auto& [name, why] : damaged) text += fmt::format("damaged {} {}\n", name, why);
        for (const std::string& name : absent) text += fmt::format("{} {}\n", absentWord, name);
        return text;
    }

    static Restoring Read(const std::string& text) {
        Restoring restoring;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind, name, why;
            words >> kind >> name;
            std::getline(words >> std::ws, why);
            if (kind == "damaged") restoring.damaged.emplace_back(name, why);
            if (kind == absentWord) restoring.absent.push_back(name);
        }
        return restoring;
    }

    bool IsDamaged(const std::string& name) const {
        return std::ranges::count(damaged, name, &std::pair<std::string, std::string>::first) > 0;
    }
};

/// Names as a player reads a list of them: "a", "a and b", "a, b and c".
std::string InWords(const std::vector<std::string>& names) {
    if (names.size() < 2) return names.empty() ? "" : names.front();
    return fmt::format("{} and {}", fmt::join(names.begin(), names.end() - 1, ", "), names.back());
}

/// What the player is told of a restore, with the names of the files kept aside.
std::string TheNotice(const Restoring& restoring, const std::vector<std::string>& keptAs,
                      const std::vector<std::string>& alsoKept) {
    std::vector<std::string> damaged;
    for (const auto& [name, why] : restoring.damaged) {
        damaged.push_back(fmt::format("{}{}", damaged.empty() ? name + " was damaged" : "so was " + name,
                                      why.empty() ? "" : " (" + why + ")"));
    }
    const bool isOne = damaged.size() == 1;
    std::string notice = fmt::format(
        "{}. The game goes on from {} of the last start, and the other saved files go back to theirs with {}, so "
        "that nothing is had twice or for nothing.",
        fmt::join(damaged, ", and "), isOne ? "its copy" : "their copies", isOne ? "it" : "them");
    if (!keptAs.empty())
        notice += fmt::format(" The damaged {} kept as {}", isOne ? "file is" : "files are", InWords(keptAs));
    if (!alsoKept.empty()) {
        notice += fmt::format("{} as {}", keptAs.empty() ? " The others are kept" : ", the others", InWords(alsoKept));
    }
    return notice + (keptAs.empty() && alsoKept.empty() ? "" : ".");
}

/// Puts every member's draft in its place, and moves aside those that the set does not have: the step that nothing can
/// stop once `restoring` is on the disk, and that a start finishes when it finds that file.
void Finish(const std::string& dataFolder) {
    const std::string restoringFile = dataFolder + "/" + restoringName;
    const std::optional<std::string> text = Files::Read(restoringFile);
    if (!text) throw std::runtime_error("the file " + restoringFile + " cannot be read");
    const Restoring restoring = Restoring::Read(*text);
    std::vector<std::string> keptAs, alsoKept; // Their names aside.
    for (const std::string& name : Members()) {
        const std::string file = dataFolder + "/" + name, draft = file + draftSuffix;
        std::error_code unknown;
        const bool hasDraft = fs::exists(fs::symlink_status(draft, unknown));
        const bool isAbsent = std::ranges::count(restoring.absent, name) > 0;
        if (!hasDraft && !isAbsent) continue; // In its place already.
        if (fs::exists(fs::symlink_status(file, unknown))) {
            const bool isDamaged = restoring.IsDamaged(name);
            // Its journal goes with it (see `Files::SetAside`).
            const std::string aside = Files::SetAside(file, isDamaged ? damagedSuffix : newerSuffix);
            (isDamaged ? keptAs : alsoKept).push_back(Named(aside));
        }
        if (hasDraft) fs::rename(draft, file);
        Files::SyncFolder(dataFolder);
    }
    fs::remove(restoringFile);
    Files::SyncFolder(dataFolder);

    Notices::Tell(TheNotice(restoring, keptAs, alsoKept));
}

/// Copies the set beside the members and writes down that they are to take their places; then puts them there.
void Restore(const std::string& dataFolder, const Set& set, Restoring restoring) {
    const std::vector<std::string> names = Members();
    try {
        for (const Listed& member : set.members) {
            if (member.isAbsent) {
                restoring.absent.push_back(member.name);
            } else {
                Copy(set.folder + "/" + member.name, dataFolder + "/" + member.name + draftSuffix);
            }
        }
        Files::Replace(dataFolder + "/" + restoringName, restoring.Text());
    } catch (const std::exception& error) {
        std::error_code ignored;
        for (const std::string& name : names) fs::remove(dataFolder + "/" + name + draftSuffix, ignored);
        throw std::runtime_error(fmt::format("your saved files are damaged and cannot go back to their copies of the "
                                             "last start ({}); make room on the disk and start again",
                                             error.what()));
    }
    Finish(dataFolder);
}

/// Makes a new set of the members as they are, those found sound and those not there, and then removes the older
/// sets. Answers whether it could; a set that cannot be made leaves the newest one there is.
bool MakeSet(const std::string& dataFolder, const std::string& sets, const std::vector<std::string>& absent) {
    const std::vector<int> generations = Generations(sets);
    const int generation = generations.empty() ? 1 : generations.front() + 1;
    const std::string folder = fmt::format("{}/{}", sets, generation), unfinished = folder + unfinishedSuffix;
    try {
        fs::remove_all(unfinished);
        fs::create_directory(unfinished);
        std::vector<Listed> listed;
        for (const std::string& name : Members()) {
            if (std::ranges::count(absent, name) > 0) {
                listed.push_back({.name = name, .isAbsent = true});
                continue;
            }
            const std::string copy = unfinished + "/" + name;
            Copy(dataFolder + "/" + name, copy);
            const std::optional<std::string> bytes = Files::Read(copy);
            if (!bytes) throw std::runtime_error(name + " cannot be read back");
            listed.push_back({.name = name, .size = bytes->size(), .checksum = ChecksumOf(*bytes)});
        }
        Files::Replace(unfinished + "/" + listName, ListOf(generation, listed));
        if (!Files::SyncFolder(unfinished)) throw std::runtime_error("the folder of the copies cannot be synced");
        fs::rename(unfinished, folder);
        if (!Files::SyncFolder(sets)) throw std::runtime_error("the folder of the copies cannot be synced");
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove_all(unfinished, ignored);
        HostLog::Write(fmt::format("The copies of this start cannot be made, and those of an earlier one are kept: {}",
                                   error.what()));
        return false;
    }
    std::error_code ignored;
    for (const int older : generations) {
        fs::remove_all(fmt::format("{}/{}", sets, older), ignored);
        fs::remove_all(fmt::format("{}/{}{}", sets, older, unfinishedSuffix), ignored);
    }
    for (const std::string& name : Members()) {
        fs::remove(dataFolder + "/" + name + oldCopySuffix, ignored);
        fs::remove(dataFolder + "/" + name + oldCopySuffix + ".new", ignored);
    }
    return true;
}

} // namespace

void Member(const std::string& name, Judge judge) {
    std::vector<Entry>& members = Registry();
    const auto found = std::ranges::find(members, name, &Entry::name);
    if (found != members.end()) {
        found->judge = std::move(judge);
    } else {
        members.push_back({name, std::move(judge)});
    }
}

std::vector<std::string> Members() {
    std::vector<std::string> names;
    for (const Entry& entry : Registry()) names.push_back(entry.name);
    return names;
}

std::string FolderOf(const std::string& dataFolder) {
    return dataFolder + "/" + setsFolder;
}

Outcome Start(const std::string& dataFolder) {
    const std::string sets = FolderOf(dataFolder);
    MakeSetsFolder(sets);
    std::error_code unknown;
    if (fs::exists(fs::symlink_status(dataFolder + "/" + restoringName, unknown))) {
        Finish(dataFolder);
        return Outcome::Finished;
    }
    for (const std::string& name : Members()) {
        fs::remove(dataFolder + "/" + name + draftSuffix, unknown);
        fs::remove(dataFolder + "/" + name + draftSuffix + "-journal", unknown);
    }

    const std::optional<Set> set = NewestSet(sets);
    Restoring restoring;
    std::vector<std::string> absent;
    for (const Entry& member : Registry()) {
        const bool hasCopy = set && !set->IsAbsent(member.name);
        const Verdict verdict =
            Examine(dataFolder + "/" + member.name, member.judge, hasCopy ? set->folder + "/" + member.name : "");
        switch (verdict.state) {
        case State::Sound: break;
        // What cannot be opened is the game's to refuse, and no copy is to be made or used for it.
        case State::Unopenable: return Outcome::Left;
        // A file of no bytes is a new one, which a set may be without; where the set has it, it is damage.
        case State::Missing:
        case State::Empty:
            if (!set || set->IsAbsent(member.name)) {
                absent.push_back(member.name);
                break;
            }
            [[fallthrough]];
        case State::Damaged: restoring.damaged.emplace_back(member.name, verdict.why); break;
        }
    }
    if (!restoring.damaged.empty() && set) {
        Restore(dataFolder, *set, std::move(restoring));
        return Outcome::Restored;
    }
    // Without a set a damaged file is its owner's to set aside; a set of nothing would be of no use.
    if (!restoring.damaged.empty() || absent.size() == Members().size()) return Outcome::Left;
    return MakeSet(dataFolder, sets, absent) ? Outcome::Copied : Outcome::Left;
}

} // namespace Zembra::inline Host::SavedSet
