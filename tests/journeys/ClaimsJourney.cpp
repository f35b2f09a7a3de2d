// A claim, its payment and the mark that it was taken are one commit: a write that fails refuses all of it.

#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanPref.h"
#include "host/core/Notices.h"
#include "journeys/ShopJourney.h"

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// Each claim, with a file that cannot be written while it is made.
class Claims : public ShopJourney, public ::testing::WithParamInterface<std::tuple<std::size_t, const char*>> {
public:
    /// One way to take something once.
    struct Claim {
        const char* name;
        std::function<LaunchOptions()> options; ///< Those of every launch but the first.
        std::function<void()> prepareFirst;
        std::function<void(Claims&)> reach; ///< From the launch to where the claim can be pressed.
        std::vector<std::string> presses;   ///< The last takes it.
        std::function<std::string()> holdings;
        const char *before, *after;
    };

    static std::vector<Claim> All() {
        const auto coins = [] { return std::to_string(Db().GetCoins()); };
        return {
            {"tutorial gift",
             [] {
                 return LaunchOptions{.scene = R::Scene::KorvanBoxer,
                                      .prepare = [] { Prefs::Delete(PrefKeys::newtutorialProfile); }};
             },
             nullptr,
             [](Claims&) {},
             {"btn_tutorialgift"},
             coins,
             "500",
             "750"},
            {"first bonus day",
             [] { return Veteran(""); },
             nullptr,
             [](Claims& journey) {
                 // The bonus opens by itself while a day waits.
                 journey.WaitUntil("the menu",
                                   [] { return CanPress("close_dailybonus") || CanPress("btn_mm_achieve"); });
                 journey.game->Step(0.5);
             },
             {"btn_mm_dailybonus", "day1"},
             coins,
             "500",
             "600"},
            {"limited offer",
             [] { return Veteran(""); },
             [] { Db().SetBucks(40); }, // Enough to be charged twice.
             [](Claims& journey) { journey.ReachMenu(); },
             {"btn_mm_limited", "btnbuylimited"},
             [] {
                 const int owned = Db().Own("Gloves_07") + Db().Own("Trunks_07") + Db().Own("Shoes_04");
                 return fmt::format("{} {}", Db().GetBucks(), owned);
             },
             "40 0",
             "20 3"},
            {"achievement reward",
             [] { return Veteran(""); },
             nullptr,
             [](Claims& journey) {
                 journey.ReachMenu();
                 KorvanAchievement::GetInstance().oneGameSec = 300;
             },
             {"btn_mm_achieve", "KorvanAchievementEvent000/btn_claim"},
             [] { return std::to_string(Db().GetBucks()); },
             "10",
             "12"},
        };
    }

protected:
    const Claim claim = All().at(std::get<0>(GetParam()));
    const std::string blocked = std::get<1>(GetParam());

    /// While it stands, in place of the file's journal or of its new copy, the file cannot be written.
    void Block() const { std::filesystem::create_directory(dataFolder.Path() + "/" + blocked); }
    void Unblock() const { std::filesystem::remove(dataFolder.Path() + "/" + blocked); }

    /// Presses the way to the claim where it is still needed, and the claim.
    void Take() {
        for (const std::string& button : claim.presses) {
            if (button == claim.presses.back() || CanPress(button)) Press({button});
        }
    }

    LaunchOptions FirstOptions() const {
        LaunchOptions options = claim.options();
        if (claim.prepareFirst)
            options.prepare = [then = options.prepare, first = claim.prepareFirst] {
                then();
                first();
            };
        return options;
    }

    /// A later launch finds it taken, and no way to take it again.
    void ExpectTakenOnce() {
        Launch(claim.options(), [&] {
            claim.reach(*this);
            game->Step(1);
            EXPECT_EQ(claim.holdings(), claim.after);
            for (const std::string& button : claim.presses) {
                if (CanPress(button)) Press({button});
            }
            EXPECT_EQ(claim.holdings(), claim.after) << "taken twice";
        });
    }
};

class RefusedClaims : public Claims {};
class ClaimsBesideAnOldFile : public Claims {};
class ClaimsWithTheSettingsBlockedFromTheStart : public Claims {};

TEST_P(RefusedClaims, AClaimThatCannotBeStoredIsRefusedAndThenTakenOnce) {
    Launch(FirstOptions(), [&] {
        claim.reach(*this);
        EXPECT_EQ(claim.holdings(), claim.before);
        Block();
        Take();
        game->Step(1);
        Unblock();
        EXPECT_EQ(claim.holdings(), claim.before) << "given what could not be stored";
        EXPECT_EQ(Balances(), fmt::format("{} {}", Db().GetCoins(), Db().GetBucks()))
            << "the title bar shows the refusal";
        EXPECT_THAT(Notices::All(), Contains(HasSubstr("saved")));
        Take();
        EXPECT_EQ(claim.holdings(), claim.after);
    });
    ExpectTakenOnce();
}

// The settings could not be read at the start: the run neither pays nor writes them, so that what it has made of
// nothing never replaces what is stored, even once the file can be read and written again.
TEST_P(ClaimsWithTheSettingsBlockedFromTheStart, NothingIsPaidByARunThatCouldNotReadTheSettings) {
    for (const bool isTaken : {false, true}) {
        Launch(isTaken ? claim.options() : FirstOptions(), [&] {
            if (!isTaken) return; // The files are there.
            claim.reach(*this);
            Take();
            EXPECT_EQ(claim.holdings(), claim.after);
        });
        Block();
        Launch(claim.options(), [&] {
            claim.reach(*this);
            const std::string before = claim.holdings();
            Notices::Clear();
            Take();
            game->Step(1);
            Unblock();
            for (const std::string& button : claim.presses) {
                if (CanPress(button)) Press({button});
            }
            game->Step(1);
            EXPECT_EQ(claim.holdings(), before) << "given while the settings were unread";
            if (!isTaken) {
                EXPECT_THAT(Notices::All(), Contains(HasSubstr("saved")));
            }
        });
    }
    ExpectTakenOnce();
}

// Earlier builds wrote prefs.json through prefs.json.new: with a folder in its way the claim was paid, its mark was
// never stored, and the next launch offered it again.
TEST_P(ClaimsBesideAnOldFile, AClaimIsTakenOnceWhateverStandsInTheFolder) {
    Launch(FirstOptions(), [&] {
        claim.reach(*this);
        game->Step(1); // What makes it claimable is on the disk.
        Block();
        Take();
        EXPECT_EQ(claim.holdings(), claim.after);
    });
    Unblock();
    ExpectTakenOnce();
}

std::string NameOf(const ::testing::TestParamInfo<Claims::ParamType>& info) {
    std::string name = std::string(Claims::All().at(std::get<0>(info.param)).name) + "_" + std::get<1>(info.param);
    for (char& each : name) each = std::isalnum(static_cast<unsigned char>(each)) ? each : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Each, RefusedClaims,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Claims::All().size()),
                                            ::testing::Values("prefs.db-journal")),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Each, ClaimsWithTheSettingsBlockedFromTheStart,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Claims::All().size()),
                                            ::testing::Values("prefs.db-journal")),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Each, ClaimsBesideAnOldFile,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Claims::All().size()),
                                            ::testing::Values("prefs.json.new")),
                         NameOf);

} // namespace
} // namespace Zembra::Korvan
