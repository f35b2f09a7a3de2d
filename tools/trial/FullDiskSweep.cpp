// Buys on a disk that has room for N more bytes, for N from nothing to all that the purchase writes: see
// docs/trials.md.

#include "trial/FullDiskSweep.h"

#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Notices.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/Trial.h"
#include "trial/WriteBudget.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

/// The shop's first special: Double Rewards, a preference bought with bucks from the database.
constexpr const char *shop = "btn12", *special = "Props000/btn101", *specialId = "ShopSpecial_04";
constexpr int mostWrites = 512;

/// What a launch finds of the purchase.
struct Holding {
    int bucks = 0;
    bool ownsRow = false, hasEffect = false;

    bool operator==(const Holding&) const = default;
    std::string ToString() const {
        return fmt::format("{} bucks, row {}, effect {}", bucks, ownsRow ? "owned" : "not owned",
                           hasEffect ? "on" : "off");
    }
};

Holding Read() {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    return {database.GetBucks(), database.Own(specialId), KorvanPref::GetInstance().coefPlayReward > 1};
}

/// How one purchase went, as the game that made it saw it. The disk stays full to the end of that launch, so that
/// the game reads nothing more from the database then.
struct Attempt {
    Holding before;         ///< Read just ahead of the purchase.
    bool hasEffect = false; ///< Of the special, in the game's memory, after the purchase.
    bool told = false;      ///< The player was told of trouble.
    std::int64_t written = 0;
    int writes = 0;
    std::array<std::int64_t, mostWrites> ends{}; ///< Where each write ended, counted from the first byte.
};

/// With the sets of copies in their folder.
void Copy(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

class Sweep {
public:
    explicit Sweep(const SweepOptions& options) : options(options) {
        base.dataFolder = seed.Path();
        Require(base.PlayInOwnProcess([](Seat& seat) {
            Veteran::Save(3);
            seat.game->Open();
            Veteran::ReachMenu(seat);
        }) == 0,
                "The veteran cannot be saved.");
    }

    int Run() {
        const auto [whole, after] = Buy(std::nullopt);
        before = whole.before;
        bought = after;
        Require(!before.ownsRow && bought.ownsRow && bought.hasEffect,
                "The purchase does not sell: " + bought.ToString());
        fmt::print("the purchase writes {} bytes in {} writes\n", whole.written, whole.writes);
        std::set<std::int64_t> budgets;
        for (std::int64_t bytes = 0; bytes <= whole.written; bytes += options.step) budgets.insert(bytes);
        if (options.atEveryWrite) {
            for (int index = 0; index < std::min(whole.writes, mostWrites); ++index) {
                const std::int64_t end = whole.ends[static_cast<std::size_t>(index)];
                for (const std::int64_t near : {end - 1, end, end + 1})
                    budgets.insert(std::clamp<std::int64_t>(near, 0, whole.written));
            }
        }
        budgets.insert(whole.written);

        int failures = 0, refused = 0, sold = 0;
        for (const std::int64_t bytes : budgets) {
            try {
                (Once(bytes) ? sold : refused) += 1;
            } catch (const std::exception& error) {
                fmt::print("FAILED: a disk with room for {} bytes: {}\n", bytes, error.what());
                ++failures;
            }
        }
        fmt::print("full disk swept over {} budgets: {} refused and saved again, {} bought, {} failed\n",
                   budgets.size(), refused, sold, failures);
        return failures;
    }

private:
    static void Require(bool holds, const std::string& complaint) {
        if (!holds) throw std::runtime_error(complaint);
    }

    /// Buys on a copy of the veteran's folder, with that budget. Answers what the game showed, and what the next
    /// launch finds.
    std::pair<Attempt, Holding> Buy(std::optional<std::int64_t> budget) const {
        const TemporaryFolder folder;
        Copy(seed.Path(), folder.Path());
        TrialOptions launch = base;
        launch.dataFolder = folder.Path();
        const Shared<Attempt> attempt;
        Require(InOwnProcess([&] {
                    WriteBudget::Install();
                    launch.Play([&](Seat& seat) {
                        seat.game->Open();
                        Veteran::ReachMenu(seat);
                        seat.Press(shop);
                        seat.game->Step(Seat::settlingSeconds);
                        attempt->before = Read();
                        WriteBudget::Arm(budget);
                        seat.Press(special);
                        seat.game->Step(1);
                        attempt->written = WriteBudget::Written();
                        const std::vector<std::int64_t> ends = WriteBudget::Ends(mostWrites);
                        attempt->writes = static_cast<int>(ends.size());
                        std::ranges::copy(ends, attempt->ends.begin());
                        attempt->told = !Notices::All().empty();
                        attempt->hasEffect = KorvanPref::GetInstance().coefPlayReward > 1;
                        Faults::Clear(); // A write that fails is one.
                    });
                    return true;
                }) == 0,
                "The launch failed.");
        const Shared<Holding> found;
        Require(launch.PlayInOwnProcess([&](Seat& seat) {
            seat.game->Open();
            Veteran::ReachMenu(seat);
            *found = Read();
            if (!Notices::All().empty()) throw std::runtime_error("The next launch tells: " + Notices::All().front());
        }) == 0,
                "The next launch failed.");
        for (const auto& file : fs::directory_iterator(lastFolder.Path())) fs::remove_all(file.path());
        Copy(folder.Path(), lastFolder.Path());
        return {*attempt, *found};
    }

    /// Answers whether it was bought.
    bool Once(std::int64_t budget) {
        const auto [attempt, found] = Buy(budget);
        const std::string seen =
            fmt::format("found {}; the game had the effect {}", found.ToString(), attempt.hasEffect ? "on" : "off");
        Require(found == before || found == bought, "The disk holds neither the state before nor after: " + seen);
        Require(found.hasEffect == attempt.hasEffect, "The disk holds another state than the game had: " + seen);
        if (found == bought) return true;
        Require(attempt.told, "A purchase was refused without a word.");
        SavesAgain();
        return false;
    }

    /// The refused purchase can be made on the folder that the refusal has left, once there is room.
    void SavesAgain() {
        TrialOptions launch = base;
        launch.dataFolder = lastFolder.Path();
        const Shared<Holding> bought, found;
        Require(launch.PlayInOwnProcess([&](Seat& seat) {
            seat.game->Open();
            Veteran::ReachMenu(seat);
            for (const char* button : {shop, special}) seat.Press(button);
            *bought = Read();
        }) == 0,
                "The launch that buys again failed.");
        Require(launch.PlayInOwnProcess([&](Seat& seat) {
            seat.game->Open();
            *found = Read();
        }) == 0,
                "The launch after buying again failed.");
        Require(*bought == this->bought, "The game does not sell again: " + bought->ToString());
        Require(*found == this->bought, "The disk has not kept the second purchase: " + found->ToString());
    }

    SweepOptions options;
    Holding before, bought;
    TemporaryFolder seed, lastFolder;
    TrialOptions base;
};

} // namespace

int SweepFullDisk(const SweepOptions& options) {
    try {
        return Sweep(options).Run();
    } catch (const std::exception& error) {
        fmt::print("FAILED: full disk swept: {}\n", error.what());
        return 1;
    }
}

} // namespace Zembra::Korvan
