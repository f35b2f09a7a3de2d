/*
 * Takes a snapshot of the player's progress from the open game's database, its live preference
 * object and prefs.db, in a form that compares field by field. ReadHoldings gathers the counts and
 * packs the stored preferences into the fixed buffer of PrefsText. PrefsBeside unpacks two such
 * buffers again to say where they differ.
 */
#include "trial/Holdings.h"

#include "game/Career/CareerManager.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "host/prefs/Prefs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Zembra::Korvan {
namespace {

template <class Row, class Test>
int Count(Test test) {
    const auto passes = [&](const std::shared_ptr<Row>& row) { return std::invoke(test, *row); };
    return static_cast<int>(std::ranges::count_if(KorvanSqlite::GetInstance().SelectAll<Row>(), passes));
}

} // namespace

PrefsText::PrefsText(const StoredPrefs& prefs) {
    std::string lines;
    for (const auto& [key, value] : prefs) lines += key + "=" + value + "\n";
    // At most 32767 bytes fit, so a zero follows the text, and Lines relies on it to find the end.
    // The unused rest of the array is zero as well, so equal maps give equal arrays.
    if (lines.size() >= room) throw std::length_error("The preferences are too long to compare.");
    std::ranges::copy(lines, text.begin());
}

StoredPrefs PrefsText::Lines() const {
    StoredPrefs prefs;
    std::string_view rest(text.data());
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Drops the line with its newline: for "a=1\n" the line has 3 characters and 4 go. The
        // minimum covers a last line that has no newline.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const std::size_t equals = line.find('=');
        prefs[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
    return prefs;
}

StoredPrefs ReadStoredPrefs() {
    sqlite3* opened = nullptr;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(
        sqlite3_open_v2(Prefs::File().c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK ? opened : nullptr,
        sqlite3_close_v2);
    if (!database) {
        // SQLite can hand out a connection even when opening fails. The owner above holds null in
        // that case, so the connection is closed here by hand.
        sqlite3_close_v2(opened);
        throw std::runtime_error("prefs.db cannot be read");
    }
    StoredPrefs prefs;
    const auto add = [](void* into, int, char** values, char**) {
        if (std::ranges::find(changedByEveryLaunch, values[0]) == std::end(changedByEveryLaunch))
            (*static_cast<StoredPrefs*>(into))[values[0]] = values[1] ? values[1] : "NULL";
        return 0;
    };
    char* error = nullptr;
    // quote keeps the type visible: the integer 1 reads as 1 and the text as '1', so a value
    // stored with another type counts as a difference.
    if (sqlite3_exec(database.get(), "SELECT Key, quote(Value) FROM Prefs", add, &prefs, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "?";
        sqlite3_free(error);
        if (reason.starts_with("no such table")) return {}; // Nothing has been stored yet.
        throw std::runtime_error("prefs.db cannot be read: " + reason);
    }
    return prefs;
}

std::string Holdings::ToString() const {
    return fmt::format("{} {} | {}", coins, bucks, fmt::join(Goods(), " "));
}

// Two passes, since neither map need hold all the keys of the other. With a=1, b=2 here and a=1,
// b=3, c=4 in `other`, the answer is "b=2, c missing".
std::string Holdings::PrefsBeside(const Holdings& other) const {
    const StoredPrefs mine = prefs.Lines(), theirs = other.prefs.Lines();
    std::vector<std::string> differences;
    for (const auto& [key, value] : mine) {
        const auto found = theirs.find(key);
        if (found == theirs.end() || found->second != value) differences.push_back(key + "=" + value);
    }
    for (const auto& [key, value] : theirs) {
        if (!mine.contains(key)) differences.push_back(key + " missing");
    }
    return fmt::format("{}", fmt::join(differences, ", "));
}

Holdings ReadHoldings() {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const KorvanPref& pref = KorvanPref::GetInstance();
    const std::shared_ptr<Player> player = database.GetPlayer();
    // Needs a player and at least one career in the database. A missing `skilllocked` reads as 1,
    // which gives 0 slots; a stored 0 gives 1.
    return {.coins = database.GetCoins(),
            .bucks = database.GetBucks(),
            .items = Count<Props>(&Props::Own),
            .abilities = Count<Skill>(&Skill::Own) + Count<RagePunch>(&RagePunch::Own),
            .rings = Count<Scene>(std::not_fn(&Scene::Locked)),
            .boxers = Count<Boxer>(std::not_fn(&Boxer::Locked)),
            .championships = Count<Career>([](const Career& row) { return row.State != "Unavailable"; }),
            .attributes = static_cast<int>(player->Power + player->Stamina + player->Health),
            .slots = Prefs::GetInt(PrefKeys::skilllocked, 1) == 0,
            .energy = pref.energyCurrent,
            .specialsAtWork =
                (pref.coefPlayReward > 1) + (pref.coefTrainingCost < 1) + pref.coefTrainingTimes + pref.energyMax,
            .bouts = player->Win + player->Lose,
            .careerBouts = CareerManager(database.GetCareers().front()).NextOpponentIndex(),
            .prefs = PrefsText(ReadStoredPrefs())};
}

} // namespace Zembra::Korvan
