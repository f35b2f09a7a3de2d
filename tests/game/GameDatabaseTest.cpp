/*
 * Tests the saved game on a real database file: seeding from the content, the player's row, the
 * order of opponents, upgrades of old texts and recovery from damage. Restart closes the game and
 * the next use of the database opens the file again, running an optional step in between that can
 * change the files. At a clean start a copy is kept, and a later start takes it when the file is
 * unusable, or mends the rows when there is no copy. Notices tell the player which of these
 * happened.
 */
#include "framework/CS/Invariant.h"
#include "game/Career/Roster.h"
#include "game/Commands/NamingCommands.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;

class GameDatabase : public EngineTest {
protected:
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    static void SetLocked(int no, bool locked) {
        const std::shared_ptr<Boxer> boxer = Db().GetBoxer(no);
        // The row is read, changed and written back whole, so its other columns keep their values.
        // The number must belong to an existing boxer.
        boxer->Locked = locked;
        Db().InsertOrUpdate(boxer);
    }

    /// The rows that a table of content/Jsons seeds, one for each line.
    static std::size_t ContentRows(const std::string& table) {
        const std::string& text = Resources::Require<TextResource>("Jsons/" + table)->text;
        return std::ranges::count_if(Invariant::Split(text, '\n'),
                                     [](const std::string& line) { return !line.empty(); });
    }

    /// Locks or frees every boxer.
    static void SetAllLocked(bool locked) {
        for (const std::shared_ptr<Boxer>& boxer : Db().GetBoxers()) SetLocked(boxer->No, locked);
    }

    /// The player's is 0.
    static std::vector<int> Numbers(const BoxerInfos& list) {
        std::vector<int> numbers;
        for (const auto& entry : list) numbers.push_back(entry->boxer->No);
        return numbers;
    }

    /// Stores texts of an earlier build in a championship, and answers it after the upgrade.
    static std::shared_ptr<Career> Upgraded(int no, const std::string& matchState, const std::string& standings) {
        const std::shared_ptr<Career> career = Db().GetCareers().at(no - 1);
        career->MatchState = matchState;
        career->Competitor = standings;
        Db().Update(career);
        // Runs over every championship, not just this one, so repeated calls also show what a
        // second upgrade does to a finished row.
        Db().changeCareer();
        return Db().GetCareers().at(no - 1);
    }

    // value() throws if the file cannot be read, which fails the test rather than comparing
    // nothing.
    std::string FileBytes() const { return Files::Read(dataFolder.Path() + "/korvan.db").value(); }
};

TEST_F(GameDatabase, OnlyAMissingTableIsSeeded) {
    EXPECT_EQ(Db().GetBoxers().size(), ContentRows("Boxer"));
    EXPECT_THAT(Db().GetPlayers(), IsEmpty());
    // A change that seeding the table again would undo.
    SetLocked(9, false);

    const std::string before = FileBytes();
    Restart();
    // Asking for the database opens it. Opening a complete one must not write a byte.
    Db();
    // Compared as a bool, so that a failure does not print the whole file.
    EXPECT_TRUE(FileBytes() == before);

    Db().DropTable<Skill>();
    Restart();
    EXPECT_EQ(Db().GetSkills().size(), ContentRows("Skill"));
    // Seeding Skill again has left the Boxer table alone.
    EXPECT_FALSE(Db().GetBoxer(9)->Locked);
}

TEST_F(GameDatabase, ThePlayerHasOneRowWhichIsThereAfterAClose) {
    const std::shared_ptr<BoxerInfo> player = Db().GetPlayerInfo();
    // The first call inserts the row and the one after the new name has to update it, although
    // both are the same call.
    Db().InsertOrUpdate(player->boxer);
    // Quotes, a bracket and the sign of an SQL comment have to come back as plain text.
    player->boxer->Name = "O'Neil\"); --";
    Db().InsertOrUpdate(player->boxer);
    Db().CloseConnection();

    // Uses the database right after the close, so it has to open itself again.
    ASSERT_EQ(Db().GetPlayers().size(), 1U);
    EXPECT_EQ(Db().GetPlayer()->Name, "O'Neil\"); --");
    EXPECT_EQ(Db().GetPlayer()->UID, "");
    // The player has a table of his own and adds nothing to Boxer.
    EXPECT_EQ(Db().GetBoxers().size(), ContentRows("Boxer"));
}

TEST_F(GameDatabase, APendingNationIsStoredAndKeepsTheNameUnlessOneIsPending) {
    Db().InsertOrUpdate(Db().GetPlayer());
    // A static that waits to be stored. The next call for a list takes it up, as the following
    // lines show.
    NewNation::nation = "6_Canada";
    EXPECT_EQ(Db().GetBoxerInfos().front()->Nation(), "China") << "the list shows what was read before";
    EXPECT_EQ(Db().GetPlayer()->Nation, "6_Canada");
    // No name was pending, so storing the nation must not overwrite the name with an empty one.
    EXPECT_EQ(Db().GetPlayer()->Name, "Player");

    InitPlayerInfoDone::name = "Lefty";
    // This list stores what is pending as well; the returned entries are not needed.
    Db().GetOpponentInfos();
    EXPECT_EQ(Db().GetPlayer()->Name, "Lefty");
}

TEST_F(GameDatabase, TheOpponentsAreARingThatStartsAtTheLastUnlockedOne) {
    SetAllLocked(true);
    SetLocked(2, false);
    // With only the first boxer unlocked there is none before him to start from, so the list keeps
    // its usual order.
    EXPECT_EQ(Numbers(Db().adaptOpponentInfos()), Numbers(Db().GetBoxerInfos())) << "none before the first";

    // Every boxer once by No, from the last unlocked one round to the one before him, and the saved player after
    // the last boxer of the career.
    Db().InsertOrUpdate(Db().GetPlayer());
    // Boxers 2 and 9 are free now, and the last of them decides where the ring starts.
    SetLocked(9, false);
    const int lastOfCareer = Roster::Read(Db()).LastBoxerNo();
    std::vector<int> expected;
    for (const std::shared_ptr<Boxer>& boxer : Db().GetBoxers()) {
        expected.push_back(boxer->No);
        if (boxer->No == lastOfCareer) expected.push_back(0);
    }
    // Turns the list until 9 is in front; what stood before him moves to the end, so 8 closes the
    // ring.
    std::ranges::rotate(expected, std::ranges::find(expected, 9));
    const std::vector<int> ring = Numbers(Db().GetOpponentInfos());
    EXPECT_EQ(ring, expected);
    EXPECT_THAT(std::vector(ring.begin(), ring.begin() + 2), ElementsAre(9, 10));
    EXPECT_EQ(ring.back(), 8);
    EXPECT_EQ(*std::ranges::next(std::ranges::find(ring, lastOfCareer)), 0);
    // The two lists differ in their start: this one begins with the boxer before the last unlocked
    // one.
    EXPECT_EQ(Numbers(Db().adaptOpponentInfos()).front(), 8);
    EXPECT_EQ(Db().OutoFightOppent()->boxer->No, 9);
}

TEST_F(GameDatabase, WithEverybodyLockedThereIsNobodyToDrawAndTheFirstToFight) {
    SetAllLocked(true);
    const Rows<Boxer> boxers = Db().GetBoxers();
    // Nobody is unlocked, so the bout falls back to the first boxer, No 2.
    EXPECT_EQ(Db().OutoFightOppent()->boxer->No, 2);
    // No player was saved in this test, so the list holds the computer boxers alone.
    EXPECT_EQ(Db().adaptOpponentInfos().size(), boxers.size());
    SetLocked(boxers.back()->No, false);
    EXPECT_EQ(Db().RandomBoxer()->boxer->No, boxers.back()->No) << "the last entry is drawn only when nobody else may";
    // Two boxers are free now, but the last entry stands back, which leaves 7 as the one possible
    // draw and makes a random choice testable.
    SetLocked(7, false);
    EXPECT_EQ(Db().RandomBoxer()->boxer->No, 7);
}

TEST_F(GameDatabase, OldChampionshipTextsBecomeJsonOrAreLeftWhole) {
    const std::string results = "1,1,1,1,1,2,2,2,2,2,3,3,3,3,0";
    // The old fields are id, knockouts, wins, draws and losses. They have no points, which become
    // 0.
    const std::string standings = "11,0,1,0,2|-1,1,2,0,0";

    const std::shared_ptr<Career> running = Upgraded(1, "6|0|5|" + results, standings);
    // The three leading numbers become playerCount, loopIndex and ignoreIndex. The first five
    // results move to the end, behind the other ten, and the values stay as they are.
    EXPECT_EQ(running->MatchState,
              R"({"playerCount":6,"matchResult":[2,2,2,2,2,3,3,3,3,0,1,1,1,1,1],"loopIndex":0,"ignoreIndex":5})");
    EXPECT_EQ(running->Competitor, R"({"competitors":[{"id":"11","ko":0,"win":1,"draw":0,"lose":2,"point":0},)"
                                   R"({"id":"-1","ko":1,"win":2,"draw":0,"lose":0,"point":0}],"Ids":["11","-1"]})");

    // This row has a loop index of 1 and standings that break off after two fields. Its match
    // state stays in the old form, letter for letter.
    EXPECT_EQ(Upgraded(2, "6|1|5|" + results, "11,0")->MatchState, "6|1|5|" + results);
    // The same texts that the first championship took over leave this one without standings, so
    // the upgrade goes by more than the texts.
    EXPECT_EQ(Upgraded(3, "6|0|5|" + results, standings)->Competitor, "");
    // The upgrade has run twice more since this row was converted and must leave its JSON alone.
    EXPECT_EQ(Db().GetCareers().at(0)->MatchState, running->MatchState);
}

// Where the copy of the last start has them right, it takes the file's place instead (below).
TEST_F(GameDatabase, RowsThatCannotBeReadAreKeptAsideAndMendedAtTheNextStart) {
    constexpr int most = std::numeric_limits<int>::max();
    const std::size_t achievements = Db().GetAchievements().size();
    Db().SetBucks(40);
    // The player's row has to exist, or the last UPDATE below would change nothing.
    Db().InsertOrUpdate(Db().GetPlayer());
    for (const char* wrong :
         {"UPDATE Remaining SET Count = 'lots' WHERE UID = 'Coins'", "INSERT INTO Remaining VALUES (NULL, 3)",
          "INSERT INTO Remaining VALUES ('Gloves_02', 2.5)", "INSERT INTO Remaining VALUES ('Gloves_03', 99999999999)",
          "UPDATE Career SET MatchState = '{x', Competitor = '[]' WHERE No = 1",
          R"(UPDATE Career SET MatchState = '{"playerCount":3}' WHERE No = 2)", "UPDATE Boxer SET Locked = 'True'",
          "DELETE FROM Scene", "UPDATE Achievements SET Achieve = 'Nothing' WHERE rowid = 1",
          "UPDATE Achievements SET Achieve = NULL WHERE rowid = 2",
          "UPDATE Player SET Face = 'Face_99', Skill2 = 'Skill_99', Belt = ''"}) {
        Db().ExecuteScalar(wrong);
    }
    // Without the folder of copies the start has to mend the rows instead of replacing the file.
    Restart([&] { std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path())); });

    // 'lots' is no number and becomes 0, while the sound row of Bucks beside it keeps its 40.
    EXPECT_EQ(Db().GetCoins(), 0);
    EXPECT_EQ(Db().GetBucks(), 40);
    // 99999999999 is a whole number but too large for an int, so it is held to the largest.
    EXPECT_EQ(Db().GetCurrencyRemaining("Gloves_03")->Count, most);
    EXPECT_EQ(Db().GetCurrencyRemaining("Gloves_02")->Count, 0) << "a count that is no whole number is no count";
    for (const int no : {1, 2}) EXPECT_EQ(Db().GetCareers().at(no - 1)->MatchState, "");
    // When no boxer is readably free, the first one is unlocked, or there would be nobody to
    // fight.
    EXPECT_FALSE(Db().GetBoxer(2)->Locked);
    EXPECT_EQ(Db().GetScenes().front()->Path, "auditorium_1");
    // The two rows without a usable name are dropped, not replaced.
    EXPECT_EQ(Db().GetAchievements().size(), achievements - 2);
    // A face the game does not have gives way to a default, whereas an unknown skill leaves its
    // place empty.
    EXPECT_EQ(Db().GetPlayer()->Face, "Face_02");
    EXPECT_EQ(Db().GetPlayer()->Skill2, "");
    // Not each touched row is kept aside: the change of Locked alone touches every boxer.
    EXPECT_EQ(Db().ExecuteScalar("SELECT count(*) FROM DamagedRows"), "8");
    // The row is kept with its old text, so the unreadable value is not lost by mending.
    EXPECT_EQ(Db().ExecuteScalar("SELECT count(*) FROM DamagedRows WHERE Row LIKE '%lots%'"), "1");
    EXPECT_THAT(Notices::All(), ElementsAre(AllOf(HasSubstr("korvan.db"), HasSubstr("DamagedRows"))));

    // What was mended has been written back, so the next start finds nothing to tell.
    Restart();
    Db();
    EXPECT_THAT(Notices::All(), IsEmpty());
}

// SQLite finds each sound, but the game cannot go on with it as if nothing had happened.
TEST_F(GameDatabase, DamageThatPassesTheChecksGivesWayToTheCopyOfTheLastStartOrIsMended) {
    struct Case {
        const char* damage;
        // A part of the notice that is expected.
        const char* why;
        int coinsWithoutCopy;         ///< Once mended.
        bool isMendedInPlace = false; ///< Without a copy, and then not set aside.
    };
    // What the player has, which comes back whole from the copy.
    const auto own = [] {
        const Rows<Boxer> boxers = Db().GetBoxers();
        // Free boxers are counted and not compared one by one; the tuple makes a single comparison
        // of everything.
        return std::tuple(Db().GetCoins(), Db().GetPlayer()->Name, Db().GetPlayer()->Face,
                          std::ranges::count(boxers, false, &Boxer::Locked), Db().GetScenes().size());
    };
    // The coins without a copy show how far the mending goes: 500 where the whole table is seeded
    // again, 0 where the balance itself was unusable, and 31, the latest value, where another
    // table was hit.
    const Case cases[] = {
        {"DROP TABLE Remaining", "its table Remaining is missing", 500},
        {"DELETE FROM Remaining", "its table Remaining is empty", 500},
        {"ALTER TABLE Remaining RENAME COLUMN Count TO Amount", "its table Remaining has no column Count", 500},
        {"UPDATE Remaining SET Count = -5000 WHERE UID = 'Coins'", "the balance of Coins is -5000", 0},
        {"UPDATE Props SET Own = 'maybe' WHERE PropID = 'Gloves_02'", "1 row of table Props says neither", 31},
        {"DELETE FROM Scene", "its table Scene is empty", 31},
        {"DELETE FROM Player", "the row of your boxer is missing", 31},
        {"DROP TABLE Player", "its table Player is missing", 31},
        // What the game would otherwise mend, as it does without a copy.
        {"UPDATE Remaining SET Count = 'lots' WHERE UID = 'Coins'", "1 count could not be read", 0, true},
        {"UPDATE Player SET Face = 'Face_99'", "your boxer's Face named what the game does not have", 31, true},
        {"UPDATE Boxer SET Locked = 'True'", "every boxer was locked", 31, true},

    };
    for (const bool hasCopy : {true, false}) {
        for (const Case& each : cases) {
            // Each case needs a new game. The prefix also catches the files set aside by the case
            // before, which would otherwise satisfy the check for them below.
            Restart([&] {
                for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
                    if (file.path().filename().string().starts_with("korvan.db")) std::filesystem::remove(file);
                }
            });
            Db().SetCoins(30);
            Db().ChangePlayer([](const std::shared_ptr<Player>& player) { player->Name = "Kept"; });
            Restart(); // Which reads it cleanly, and keeps its copy.
            const auto before = own();
            // Changed after the copy was kept, so 30 or 31 later tells whether the copy or the
            // file itself was used.
            Db().SetCoins(31);
            Db().ExecuteScalar(each.damage);
            Restart([&] {
                // Removed after the damage and before the database is opened, so the start finds
                // no copy.
                if (!hasCopy) std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path()));
            });
            Db();

            const std::string next = hasCopy ? "goes on from its copy" : "mended";
            // Picks the two cases that remove the player's row or table. The UPDATE of Player ends
            // differently and is still checked.
            if (!hasCopy && std::string(each.damage).ends_with("Player")) {
                EXPECT_THAT(Notices::All(), IsEmpty()) << "without a copy nothing says that there was a row";
                continue;
            }
            ASSERT_THAT(Notices::All(), ElementsAre(AllOf(HasSubstr(each.why), HasSubstr(next)))) << each.damage;
            EXPECT_EQ(Db().GetCoins(), hasCopy ? 30 : each.coinsWithoutCopy) << each.damage;
            EXPECT_FALSE(Db().Own("Gloves_02"));
            if (hasCopy) {
                EXPECT_EQ(own(), before) << each.damage;
            }
            // The damaged file stays beside the new one, except where rows were mended inside it.
            EXPECT_EQ(std::filesystem::exists(dataFolder.Path() + "/korvan.db.damaged"),
                      hasCopy || !each.isMendedInPlace);
            Restart();
            Db();
            // The recovery holds: the start after it reads a sound file and has nothing to report.
            EXPECT_THAT(Notices::All(), IsEmpty()) << each.damage;
        }
    }
}

TEST_F(GameDatabase, WithoutACopyTheDamageAndTheRowsMendedWithItAreToldInOneNotice) {
    Restart(); // Which has played it.
    // One damage takes a whole table and the other just values, which would each have their own
    // words in a notice.
    for (const char* wrong : {"DROP TABLE Remaining", "UPDATE Boxer SET Locked = 'True'"}) Db().ExecuteScalar(wrong);
    Restart([&] { std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path())); });
    Db();
    EXPECT_THAT(Notices::All(), ElementsAre(AllOf(HasSubstr("its table Remaining is missing"),
                                                  HasSubstr("every boxer was locked"), HasSubstr("is free again"))));
    EXPECT_FALSE(Db().GetBoxers().front()->Locked);
}

// A claim since that start has its coins in the one file and the mark that it was taken in the other.
TEST_F(GameDatabase, WhenTheSettingsGoBackToTheSetOfTheLastStartSoDoesTheSavedGame) {
    Db().SetCoins(30);
    Restart(); // Which reads both cleanly, and keeps their copies.
    // Both changes come after the copies were kept, one in each file.
    Db().SetCoins(31);
    Prefs::SetInt("taken", 1);
    RunFrames();
    // Overwrites the settings with bytes that are no database, while the saved game itself stays
    // sound.
    Restart([&] { Files::Replace(dataFolder.Path() + "/prefs.db", std::string(4096, 'x')); });
    Db();
    // If only the settings went back, the 31 coins would stay while the mark was gone, and the
    // same claim could be taken again.
    EXPECT_EQ(Db().GetCoins(), 30);
    EXPECT_FALSE(Prefs::Has("taken"));
    EXPECT_THAT(Notices::All(), ElementsAre(AllOf(HasSubstr("prefs.db was damaged"), HasSubstr("korvan.db.newer"))));
    // The sound but later game is set aside under another name, not deleted.
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/korvan.db.newer"));
}

TEST_F(GameDatabase, ABalanceOrCountThatAPaymentWouldTakePastTheLargestStaysThere) {
    constexpr int most = std::numeric_limits<int>::max();
    Db().SetCoins(most - 5);
    // The sum would pass the largest int by 95, where signed arithmetic is undefined in C++, so
    // the limit has to be applied before or in a wider type.
    Db().IncreaseCoins(100);
    EXPECT_EQ(Db().GetCoins(), most);
    Db().SetBucks(std::numeric_limits<int>::min() + 1);
    // The same at the lower end: one step above the smallest value, taking 10 stops at the
    // smallest.
    Db().DecreaseBucks(10);
    EXPECT_EQ(Db().GetBucks(), std::numeric_limits<int>::min());
    // Counts of gear follow the rule of the currencies: one more on top of the largest changes
    // nothing.
    Db().AddToCounter("Gloves_02", most);
    Db().AddToCounter("Gloves_02", 1);
    EXPECT_EQ(Db().GetCurrencyRemaining("Gloves_02")->Count, most);
}

TEST_F(GameDatabase, TheUpgradesSkipMissingRows) {
    Db().DeleteAll<Career>();
    Db().DeleteAll<Props>();
    // With both tables empty the upgrades find none of the rows they change and have to end
    // quietly.
    EXPECT_NO_THROW(Db().changeCareer(); Db().changeSSIcon(); Db().changeProfileIcon());
}

TEST_F(GameDatabase, ASceneOpenedAloneGetsADefaultThatItKeeps) {
    // Asking with a type makes a default when no scene has set one.
    const auto bout = KorvanSceneParam::Get<KorvanPlayingSceneParam>("KorvanPlaying");
    ASSERT_TRUE(bout);
    // Asked by name alone, the same object comes back, so the default was stored and not just
    // returned.
    EXPECT_EQ(bout, KorvanSceneParam::Get("KorvanPlaying"));
    EXPECT_THAT(bout->GetResourcesToLoad(),
                ElementsAre(::testing::Field(&SceneResourceInfo::path, "Prefabs/Scene/Auditorium/auditorium_2_high"),
                            ::testing::Field(&SceneResourceInfo::path, "Prefabs/Scene/Auditorium/viewers")));
    // The default bout loads auditorium_2, while the first stored scene stays auditorium_1.
    EXPECT_EQ(Db().GetScenes().front()->Path, "auditorium_1");
    // Without a type there is nothing to make a default from, so the answer is empty.
    EXPECT_FALSE(KorvanSceneParam::Get("KorvanLoading"));
}

} // namespace
} // namespace Zembra::Korvan
