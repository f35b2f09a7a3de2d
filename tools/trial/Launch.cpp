/*
 * Launches the game in child processes on a given data folder, and offers the means to read,
 * compare, copy and spoil that folder between launches. What a launch finds out reaches the parent
 * through the exit status or through shared memory, because ordinary variables that a child
 * changes stay unchanged in the parent. Both kinds of launch call Begin in the child before the
 * engine exists, so its settings hold for the whole game and leave the trial's own process alone.
 */
#include "trial/Launch.h"

#include "game/Data/KorvanSqlite.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Refusal.h"
#include "host/reflect/Json.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

/// Long enough for the first scene after the loading screen.
constexpr double startSeconds = 10;

} // namespace

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

std::vector<std::string> ContentsOf(const std::string& folder) {
    std::vector<std::string> contents;
    for (const char* file : savedFiles) contents.push_back(Files::Read(folder + "/" + file).value_or(""));
    return contents;
}

std::map<std::string, std::string> EverythingIn(const std::string& folder) {
    std::map<std::string, std::string> everything;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links are tested first because is_regular_file follows them: a link to a file would
        // otherwise be recorded with its target's bytes, and a changed link could go unnoticed.
        // Directories get no entry, so an empty one leaves no trace.
        if (entry.is_symlink()) {
            everything[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            everything[name] = Files::Read(entry.path().string()).value_or("");
        }
    }
    return everything;
}

std::string ChangesBetween(const std::map<std::string, std::string>& before,
                           const std::map<std::string, std::string>& after) {
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            changes.push_back(name + " gone");
        else if (found->second != bytes)
            changes.push_back(name + " changed");
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) changes.push_back(name + " made");
    }
    return fmt::format("{}", fmt::join(changes, ", "));
}

void CopyFolder(const std::string& from, const std::string& to) {
    // Files of the same name are replaced, but those that only the target has stay there.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::pair<std::string, std::string>> SettingsAsJson(const std::string& file) {
    sqlite3* opened = nullptr;
    Require(sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "No prefs.db.");
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close_v2);
    sqlite3_stmt* prepared = nullptr;
    Require(sqlite3_prepare_v2(opened, "SELECT Key, Value FROM Prefs ORDER BY Key", -1, &prepared, nullptr) ==
                SQLITE_OK,
            "No settings.");
    // Declared after the connection's owner and so destroyed before it: the statement is finalized
    // before the connection closes.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(prepared, sqlite3_finalize);
    std::vector<std::pair<std::string, std::string>> members;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        // Asked before the value is read, since a conversion by a column function can make the
        // type undefined. It keeps the integer 5 apart from the text "5", which becomes a JSON
        // string.
        const int type = sqlite3_column_type(prepared, 1);
        const Json value = type == SQLITE_INTEGER ? Json(std::int64_t{sqlite3_column_int64(prepared, 1)})
                           : type == SQLITE_FLOAT
                               ? Json(sqlite3_column_double(prepared, 1))
                               : Json(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 1)));
        members.emplace_back(key, Json(key).Dump() + ":" + value.Dump());
    }
    return members;
}

void Scribble(const std::string& file, std::size_t first, std::size_t last) {
    std::string bytes = Files::Read(file).value();
    // Seeded with `first`, so the same range gets the same garbage on each run. The file keeps its
    // length: with the default range, one of 200 bytes changes only from 100 to 199, and one of
    // 100 bytes not at all.
    std::minstd_rand dice(static_cast<unsigned>(first));
    for (std::size_t at = first; at <= last && at < bytes.size(); ++at) bytes[at] = static_cast<char>(dice());
    Files::Replace(file, bytes);
}

void Launch::Play(const std::function<void(Seat&)>& play) const {
    const int status = InOwnProcess([&] {
        Begin();
        Seat seat;
        seat.game.emplace(EngineOptions{
            .dataFolder = dataFolder, .extraContent = extraContent, .seed = 1, .wallStart = Seat::firstMorning});
        play(seat);
        // A recorded fault need not have thrown anything, so it is looked for after `play` has
        // returned. The exception ends the child with a failed status, which Require reports in
        // the parent.
        if (!Faults::All().empty()) throw std::runtime_error("The game recorded a fault: " + Faults::All().front());
        return true;
    });
    Require(status == 0, "The launch failed.");
}

std::string Launch::RefusalAtStart() const {
    // The child writes the reason into shared memory, where the parent can read it after the child
    // has ended.
    const Shared<std::array<char, 1024>> reason;
    InOwnProcess([&] {
        Begin();
        std::string thrown;
        try {
            Seat seat;
            seat.game.emplace(EngineOptions{.dataFolder = dataFolder, .extraContent = extraContent});
            seat.game->Open();
            seat.game->Step(startSeconds);
        } catch (const std::exception& error) {
            // The driver throws the refusal's reason once the game has ended; what the engine throws as it starts
            // ends the program with it too.
            thrown = error.what();
        }
        // The recorded reason goes before the exception's text; with neither, the text stays
        // empty, which means that the game went on. At most 1023 characters are written, which
        // leaves a byte for the closing zero.
        fmt::format_to_n(reason->data(), reason->size() - 1, "{}", Refusal::Reason().value_or(thrown));
        return true;
    });
    return reason->data();
}

void Launch::Begin() const {
    if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
    if (!withoutPrivileges) return;
    // Empty capability sets make the kernel apply file permissions even to root; otherwise a
    // read-only folder would not hinder him. The call affects the calling thread, and threads
    // started later inherit the result, so it must come before the engine starts any.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    Require(syscall(SYS_capset, &header, none) == 0, "The privileges cannot be given up.");
}

void SaveVeteran(const std::string& folder) {
    Launch{folder}.Play([](Seat& seat) {
        Veteran::Save(3);
        seat.game->Open();
        Veteran::ReachMenu(seat);
    });
}

int SaveVeteranWithCopy(const std::string& folder) {
    SaveVeteran(folder);
    // Shared, because the lambda that fills it runs in the child.
    const Shared<int> coins;
    Launch{folder}.Play([&](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        *coins = KorvanSqlite::GetInstance().GetCoins();
    });
    return *coins;
}

void SpoilFile(const std::string& file, const std::vector<std::string>& statements) {
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file is an error and not a new, empty database. The
    // owner takes the connection before the result is checked, so that it is closed after a failed
    // opening too.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close_v2);
    Require(result == SQLITE_OK, "The file cannot be opened.");
    for (const std::string& statement : statements) {
        Require(sqlite3_exec(opened, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK,
                statement + ": " + sqlite3_errmsg(opened));
    }
}

void Shot(const std::string& shotFolder, const std::string& name) {
    fmt::print("{}: {}\n", name, Seat::TextOf("overlay"));
    if (!shotFolder.empty()) Renderer::Screenshot(shotFolder + "/" + name + ".png");
}

void AwaitNotice(Seat& seat, const std::vector<std::string>& words) {
    // The overlay is read afresh at each check, and a single notice must hold all the words, in
    // whatever order.
    seat.WaitUntil("a notice of " + fmt::format("\"{}\"", fmt::join(words, "\", \"")), [&] {
        const std::string notice = Seat::TextOf("overlay");
        return std::ranges::all_of(words, [&](const std::string& word) { return notice.find(word) != notice.npos; });
    });
}

void RequireRefusal(const Launch& launch, const std::string& file, const std::string& name) {
    const std::string reason = launch.RefusalAtStart();
    // Printed before the checks, so that the reason can be read even when one of them fails.
    fmt::print("{}: {}\n", name, reason);
    Require(!reason.empty(), "The game went on.");
    Require(reason.find(file) != std::string::npos, "The refusal does not name " + file + ".");
}

} // namespace Zembra::Korvan
