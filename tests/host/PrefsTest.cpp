/*
 * Stores settings through Prefs, restarts the engine and checks what comes back from prefs.db. The
 * tests also cover the carrying over of an earlier prefs.json, damaged files, blocked writes and
 * changes joined to another database's transaction. A function given to Restart does its work on
 * the files between the two runs. Changes wait for the end of a frame to be written, so a test
 * runs frames wherever something must be on disk before its next step, and reads from Notices what
 * was reported.
 */
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"

#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

namespace Zembra {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class PrefsTest : public EngineTest {
protected:
    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    /// While it stands, no journal can be made beside prefs.db, so that nothing can be written to it.
    void BlockWrites() const { fs::create_directory(InFolder("prefs.db-journal")); }
    void UnblockWrites() const { fs::remove(InFolder("prefs.db-journal")); }

    // InFolder reads the data folder of the base class, which is constructed before these members
    // are initialized.
    const std::string file = InFolder("prefs.db");
    const std::string earlier = InFolder("prefs.json");
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    Prefs::SetInt("count", 2);
    Prefs::SetFloat("whole", 2);
    // This is compared exactly after the restart, so no digit may be lost on the way through the
    // file.
    Prefs::SetFloat("third", 1.0f / 3);
    Prefs::SetString("name", "Zoë \"O'Neil\"");
    Prefs::SetInt("gone", 1);
    Prefs::Delete("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    // A stored number is not turned into text, so the fallback is returned.
    EXPECT_EQ(Prefs::GetString("whole", "float"), "float");
    EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë \"O'Neil\"");
    EXPECT_FALSE(Prefs::Has("gone"));

    // The new value is set before the deletion has been written. The order must hold on disk, or
    // the deletion would take the new value along.
    Prefs::DeleteAll();
    Prefs::SetInt("after", 1);
    Restart();
    EXPECT_FALSE(Prefs::Has("count"));
    EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST_F(PrefsTest, AnEarlierBuildsFileIsCarriedOverOnceAndNeverReadAgain) {
    const std::string json = R"({"count": 2, "whole": 2.0, "name": "O'Neil", "huge": 99999999999})";
    Restart([&] { Files::Replace(earlier, json); });
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetString("name"), "O'Neil");
    // Larger than an int can hold, the number becomes the largest int instead of wrapping round.
    EXPECT_EQ(Prefs::GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(Files::Read(earlier + ".old"), json);

    // Changed and deleted after the carrying over, these two show whether the second start reads
    // the old file again: count would fall back to 2 and name would return.
    Prefs::SetInt("count", 3);
    Prefs::Delete("name");
    // As if the game had been killed after carrying the file over but before renaming it.
    Restart([&] { Files::Replace(earlier, json); });
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_FALSE(Prefs::Has("name"));
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_THAT(Notices::All(), IsEmpty());
}

TEST_F(PrefsTest, NumbersReadAsTheKindAskedForWhenTheyCanBe) {
    Prefs::SetInt("int", 3);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("third", 0.5f);
    // A text counts as a number only if the whole of it is one; the leading space in " 1" is
    // enough to give the fallback.
    for (const auto& [key, text] : {std::pair{"one", "1"}, {"half", "0.5"}, {"word", "yes"}, {"spaced", " 1"}})
        Prefs::SetString(key, text);
    EXPECT_EQ(Prefs::GetFloat("int"), 3);
    EXPECT_EQ(Prefs::GetInt("whole", -1), 2);
    // A float is read as an int only when it is whole: 2.0 gives 2, while 0.5 gives the fallback.
    EXPECT_EQ(Prefs::GetInt("third", -1), -1);
    EXPECT_EQ(Prefs::GetInt("one", -1), 1);
    EXPECT_EQ(Prefs::GetString("one"), "1") << "a text stays a text";
    EXPECT_EQ(Prefs::GetFloat("half", -1), 0.5f);
    EXPECT_EQ(Prefs::GetInt("half", -1), -1);
    EXPECT_EQ(Prefs::GetInt("word", -1), -1);
    EXPECT_EQ(Prefs::GetInt("spaced", -1), -1);
}

TEST_F(PrefsTest, AnEarlierBuildsOddValuesAreCarriedOverAndWhatCannotBeReadIsNamed) {
    // Of a key given twice, the larger number stays (1 before the later 0) and the longer text
    // ("ab" before the later "a"); of two texts equally long, the later one stays ("y"). Truth
    // values become 1 and 0, and numbers out of range stop at the limit.
    const std::string json = R"({"yes": true, "no": false, "none": null, "list": [1], "object": {"a": 1},)"
                             R"( "huge": 123456789012345678901234567890, "low": -1e300, "taken": "1",)"
                             R"( "twice": 1, "twice": 0, "longer": "ab", "longer": "a", "later": "x", "later": "y",)"
                             R"( "nul\u0000key": "a\u0000b", "quote'": "it's", "big": ")" +
                             std::string(70'000, 'x') + R"("})";
    Restart([&] { Files::Replace(earlier, json); });
    EXPECT_EQ(Prefs::GetInt("yes", -1), 1);
    EXPECT_EQ(Prefs::GetInt("no", -1), 0);
    EXPECT_EQ(Prefs::GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("low"), -std::numeric_limits<float>::max());
    EXPECT_EQ(Prefs::GetInt("taken"), 1);
    EXPECT_EQ(Prefs::GetInt("twice"), 1) << "the value that marks more taken";
    EXPECT_EQ(Prefs::GetString("longer"), "ab");
    EXPECT_EQ(Prefs::GetString("later"), "y");
    for (const char* unread : {"none", "list", "object", "big"}) EXPECT_FALSE(Prefs::Has(unread)) << unread;
    // One notice names everything left out, each with its reason, instead of one notice for each
    // pair.
    ASSERT_THAT(Notices::All(), ElementsAre(HasSubstr("left out")));
    for (const char* named : {"\"none\" (null)", "\"list\" (a list)", "\"object\" (an object)", "\"big\" (larger"})
        EXPECT_THAT(Notices::All().front(), HasSubstr(named));
    EXPECT_TRUE(fs::exists(earlier + ".old"));

    // The old file has been renamed by now, so these values come from the database and nothing is
    // left to report.
    Restart();
    // The lengths are given because both strings hold a zero byte, at which a plain literal would
    // end: "nul" instead of the 7 bytes of the key.
    EXPECT_EQ(Prefs::GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_EQ(Prefs::GetString("quote'"), "it's");
    EXPECT_EQ(Prefs::GetInt("yes"), 1);
    EXPECT_THAT(Notices::All(), IsEmpty());
}

// A pair that cannot be read costs that pair alone; the file is carried over as any other.
TEST_F(PrefsTest, AnEarlierFileWithFaultsKeepsEveryPairThatCanBeRead) {
    // Each pair is troublesome in its own way: a number beyond a double, a byte that is not UTF-8,
    // 100,000 nested lists that could exhaust the stack of a recursive reader, and a text that
    // breaks off with the file. The sound pair after the lists shows that reading goes on behind
    // them.
    const std::string json = "{\"coins\": 1e400, \"name\": \"Zo\xff\", \"deep\": " + std::string(100'000, '[') +
                             std::string(100'000, ']') + ", \"lesson\": 1, \"cut\": \"hal";
    Restart([&] { Files::Replace(earlier, json); });
    EXPECT_EQ(Prefs::GetInt("coins"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetString("name"), "Zo\xff");
    EXPECT_EQ(Prefs::GetInt("lesson"), 1);
    EXPECT_FALSE(Prefs::Has("cut"));
    ASSERT_THAT(Notices::All(), ElementsAre(HasSubstr("\"deep\" (a list), \"cut\" (cut short)")));
    EXPECT_THAT(Notices::All().front(), HasSubstr("prefs.json.old"));
    EXPECT_EQ(Files::Read(earlier + ".old"), json);
}

TEST_F(PrefsTest, AValueTooLargeIsRefusedAndLeftOut) {
    // 64 kB are 65,536 bytes, so 70,000 are over the limit.
    const std::string large(70'000, 'x');
    Prefs::SetString("large", large);
    EXPECT_FALSE(Prefs::Has("large"));
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("\"large\" is larger than 64 kB")));

    Prefs::SetInt("kept", 1);
    // The frame writes prefs.db, so that the other connection finds the table to insert into.
    RunFrames();
    Restart([&] {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // Written past Prefs, which would refuse a value of this size, so that the next start
        // meets it in the file.
        const std::string insert = "INSERT INTO Prefs VALUES ('large', '" + large + "')";
        EXPECT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    });
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("\"large\" (larger than 64 kB)")));
    EXPECT_FALSE(Prefs::Has("large"));
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    Restart();
    EXPECT_THAT(Notices::All(), IsEmpty()) << "it was deleted";
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndReported) {
    Prefs::SetInt("a", 1);
    Restart();
    const std::string whole = Files::Read(file).value();
    // A database that lacks its last 100 bytes, one that is no database, and JSON whose outermost
    // value is a list rather than an object. The second is set aside under a number because the
    // first already has the plain name.
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() - 100), "prefs.db.damaged"},
        {std::string(4096, 'x'), "prefs.db.2.damaged"},
        {"[{\"a\": 1}]", "prefs.json.damaged"},
    };
    for (const auto& [garbage, kept] : cases) {
        Restart([&] {
            fs::remove(file);
            // Without this the start would go on from its copy of the last one, and "a" would be
            // back.
            fs::remove_all(SavedSet::FolderOf(dataFolder.Path()));
            Files::Replace(kept.starts_with("prefs.json") ? earlier : file, garbage);
        });
        EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr(kept))) << kept;
        EXPECT_EQ(Files::Read(InFolder(kept)), garbage);
        EXPECT_FALSE(Prefs::Has("a"));
    }
}

// SQLite finds both sound; the first lacks what the store reads.
TEST_F(PrefsTest, ADamagedFileGivesWayToItsCopyOfTheLastStart) {
    Prefs::SetInt("lesson", 1);
    RunFrames();
    Restart(); // This start reads it cleanly, and keeps its copy.
    // Set after the copy was made, so a return to the copy must lose it.
    Prefs::SetInt("since", 1);
    RunFrames();
    const std::pair<std::string, std::string> damages[] = {
        {"ALTER TABLE Prefs RENAME COLUMN Key TO Name", "its table Prefs has no column Key"},
        {"DROP TABLE Prefs", "its table Prefs is missing"},
        {"PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = 'nonsense' WHERE name = 'Prefs'", ""},
    };
    // Each round damages the file that the round before restored, so "lesson" has to survive three
    // recoveries in a row.
    for (const auto& [damage, why] : damages) {
        Restart([&] {
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(other, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
        });
        ASSERT_THAT(Notices::All(), ElementsAre(HasSubstr("goes on from its copy of the last start"))) << damage;
        EXPECT_THAT(Notices::All().front(), HasSubstr(why));
        EXPECT_EQ(Prefs::GetInt("lesson"), 1);
        EXPECT_FALSE(Prefs::Has("since")) << "what changed since that start is lost";
        // After going back to the copy the settings count as read, unlike in a run that could not
        // open its file.
        EXPECT_FALSE(Prefs::IsUnread());
    }
    EXPECT_TRUE(fs::exists(InFolder("prefs.db.damaged")));
    EXPECT_TRUE(fs::exists(InFolder("prefs.db.2.damaged")));
    EXPECT_TRUE(fs::exists(InFolder("prefs.db.3.damaged")));
}

TEST_F(PrefsTest, AFailedWriteLeavesTheOldValuesAndIsTriedAgain) {
    Prefs::SetInt("coins", 1);
    RunFrames();
    BlockWrites();
    Prefs::SetInt("coins", 2);
    RunFrames();
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("not being saved")));
    // The block is lifted only between the runs, so the 2 never reached the disk.
    Restart([&] { UnblockWrites(); });
    EXPECT_EQ(Prefs::GetInt("coins"), 1);

    BlockWrites();
    Prefs::SetInt("coins", 3);
    RunFrames(2);
    // Lifted while the game runs: the next frame has to write the 3 by itself, as SetInt is not
    // called again.
    UnblockWrites();
    RunFrames();
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

// A run that could not read the file would otherwise store what it made of nothing over what the player has.
TEST_F(PrefsTest, ARunThatCouldNotReadTheFileNeverWritesIt) {
    Prefs::SetInt("coins", 1);
    RunFrames();
    // The folder in the journal's place is there when the run starts, so this time reading fails
    // and not just writing.
    Restart([&] { BlockWrites(); });
    EXPECT_TRUE(Prefs::IsUnread());
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("cannot be saved")));
    Prefs::SetInt("coins", 2);
    // Writing would now be possible, yet the run must hold back until its end: the next start
    // still finds the 1.
    UnblockWrites();
    RunFrames(2);
    Restart();
    EXPECT_FALSE(Prefs::IsUnread());
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, AJoinedChangeLastsOnlyWhenItsTransactionIsStored) {
    Prefs::SetInt("earlier", 1);
    {
        // Changes made while this stands belong to it and are undone at the end of the block
        // unless Stored is called.
        Prefs::Joined payment;
        Prefs::SetInt("paid", 1);
        {
            Prefs::Joined nested;
            Prefs::SetInt("inner", 1);
            // A nested one gives out no statements, and its changes are undone on their own while
            // those of the outer one remain.
            EXPECT_THAT(nested.Statements("other"), IsEmpty());
        }
        EXPECT_FALSE(Prefs::Has("inner")) << "the nested one was not stored";
        // The argument is the name under which the settings file is attached to the other
        // connection. The statements also bring along "earlier", which was still waiting to be
        // written.
        const std::vector<BoundStatement> statements = payment.Statements("other");
        const std::string replace = "REPLACE INTO other.Prefs (Key, Value) VALUES (?, ?)";
        EXPECT_THAT(statements, Contains(BoundStatement{replace, {std::string("earlier"), 1}}));
        EXPECT_THAT(statements, Contains(BoundStatement{replace, {std::string("paid"), 1}}));
    }
    EXPECT_FALSE(Prefs::Has("paid"));
    EXPECT_EQ(Prefs::GetInt("earlier"), 1) << "what came before stays, to be committed at the frame's end";

    {
        Prefs::Joined payment;
        Prefs::SetInt("paid", 2);
        payment.Stored();
    }
    EXPECT_EQ(Prefs::GetInt("paid"), 2);
    Prefs::Joined next;
    // A new one would list "earlier" and "paid" again if Stored had not marked them as written.
    EXPECT_EQ(next.Statements("other").size(), 4U) << "nothing is pending but the tables, the version and the mark";
}

TEST_F(PrefsTest, AJoinedTransactionIsKnownToHaveReachedTheDiskByItsMark) {
    {
        Prefs::Joined payment;
        Prefs::SetInt("paid", 1);
        EXPECT_FALSE(payment.IsOnDisk());
        // Another connection runs the statements, as the game database's does with the file attached.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(Prefs::File().c_str(), &other), SQLITE_OK);
        const auto run = [&](const BoundStatement& statement) {
            sqlite3_stmt* prepared = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(other, statement.sql.c_str(), -1, &prepared, nullptr), SQLITE_OK);
            // The values are bound rather than put into the SQL text; each statement must then
            // finish in one step, since none returns rows.
            EXPECT_EQ(Bind(prepared, statement.values), SQLITE_OK);
            EXPECT_EQ(sqlite3_step(prepared), SQLITE_DONE) << statement.sql;
            sqlite3_finalize(prepared);
        };
        run({"BEGIN"});
        // Here the settings file is opened directly instead of being attached, so its name is
        // "main".
        for (const BoundStatement& statement : payment.Statements("main")) run(statement);
        run({"COMMIT"});
        sqlite3_close(other);
        // The commit came from another connection, so the answer must be found in the file and not
        // in what this object has done itself.
        EXPECT_TRUE(payment.IsOnDisk());
    }
    EXPECT_FALSE(Prefs::Joined().IsOnDisk()) << "another payment has a mark of its own";
}

TEST_F(PrefsTest, ADataFolderHasOneOwner) {
    // The fixture already holds this folder, so a second owner of the same path is turned away.
    EXPECT_THROW(DataFolder{dataFolder.Path()}, std::runtime_error);
}

// Nothing could be stored, and a payment of this run would be lost with the run.
TEST_F(PrefsTest, ASettingsFileThatIsNoFileRefusesTheStartAndNamesIt) {
    // First a folder in the file's place, then a link into a folder that does not exist.
    const std::function<void()> spoilers[] = {
        [&] { fs::create_directory(file); },
        [&] { fs::create_symlink(InFolder("gone/prefs.db"), file); },
    };
    for (const auto& spoil : spoilers) {
        // The engine must be gone before its file is taken away and replaced.
        engine.reset();
        fs::remove_all(file);
        spoil();
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("prefs.db is")));
        EXPECT_FALSE(fs::exists(InFolder("gone"))) << "nothing is made where the link leads";
    }
    // Clears away the last spoiler, after which the same folder must start normally again.
    fs::remove_all(file);
    Restart();
}

} // namespace
} // namespace Zembra
