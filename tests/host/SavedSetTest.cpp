/*
 * Checks how a start of the engine copies a folder of database files as one set and goes back to
 * it as one. The fixture leaves set 1 behind and then moves both live files past it, so restored
 * values can be told from untouched ones. Tests damage files or plant leftovers in the callback
 * given to Restart, which runs before the new start looks at the folder. They then check the
 * values, the notices and the names left on disk.
 */
#include "host/prefs/SavedSet.h"

#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/prefs/Prefs.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <sqlite3.h>

namespace Zembra {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A second member beside prefs.db, whose judge a test can turn against it.
class SavedSetTest : public EngineTest {
public:
    SavedSetTest() {
        // The judge gives a reason when the file is bad and nullopt when it is sound. It captures
        // this, so it reads isJudgedDamaged at each start and a test can change the verdict
        // between starts.
        SavedSet::Member("extra.db", [this](const std::string&, const std::string& copy) -> std::optional<std::string> {
            copiesSeen.push_back(copy);
            return isJudgedDamaged ? std::optional<std::string>("its rows are wrong") : std::nullopt;
        });
        Prefs::SetInt("lesson", 1);
        RunFrames();
        SetExtra(1);
        Restart(); // Both are sound: the set of this start holds them.
        Prefs::SetInt("since", 1);
        RunFrames();
        // From here the live files are ahead of set 1: extra.db holds 2 where the set holds 1, and
        // prefs.db has a key the set lacks. Without that gap a restore would look like no restore.
        SetExtra(2);
    }

    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    void SetExtra(int value) const {
        sqlite3* database = nullptr;
        sqlite3_open(InFolder("extra.db").c_str(), &database);
        const std::string sql =
            "CREATE TABLE IF NOT EXISTS T (V); DELETE FROM T; INSERT INTO T VALUES (" + std::to_string(value) + ")";
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    int Extra() const {
        sqlite3* database = nullptr;
        // Opened read-only because a plain sqlite3_open would create a missing file and so change
        // the folder under test. If nothing can be read, value stays -1, which matches neither 1
        // nor 2.
        sqlite3_open_v2(InFolder("extra.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        int value = -1;
        if (sqlite3_prepare_v2(database, "SELECT V FROM T", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            value = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
        sqlite3_close(database);
        return value;
    }

    /// The names under copies/.
    std::vector<std::string> Sets() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(SavedSet::FolderOf(dataFolder.Path()))) {
            names.push_back(entry.path().filename());
        }
        // A directory iterator gives no particular order, and ElementsAre compares by position.
        std::ranges::sort(names);
        return names;
    }

    /// Whether the files are as the set's start found them.
    void ExpectTheSet() const {
        EXPECT_EQ(Prefs::GetInt("lesson"), 1);
        EXPECT_FALSE(Prefs::Has("since")) << "what changed since that start goes back too";
        EXPECT_EQ(Extra(), 1);
    }

    bool isJudgedDamaged = false;
    std::vector<std::string> copiesSeen;
};

TEST_F(SavedSetTest, EveryCleanStartKeepsOneSetOfAllItsFilesAsTheyWere) {
    ASSERT_THAT(Sets(), ElementsAre("1"));
    const std::string set = SavedSet::FolderOf(dataFolder.Path()) + "/1";
    for (const char* member : {"prefs.db", "extra.db", "set"}) EXPECT_TRUE(fs::exists(set + "/" + member)) << member;
    EXPECT_EQ(copiesSeen.back(), "") << "the first start had no set to judge against";

    Restart();
    EXPECT_THAT(Sets(), ElementsAre("2")) << "the older set goes once the newer is whole";
    EXPECT_EQ(copiesSeen.back(), set + "/extra.db");
    EXPECT_THAT(Notices::All(), IsEmpty());
    EXPECT_EQ(Prefs::GetInt("since"), 1);
}

TEST_F(SavedSetTest, ADamagedMissingOrEmptyFileSendsEveryFileBackToTheSet) {
    // In turn: bytes that are no database, a file cut to zero length, a file removed, and one that
    // can be read but that the judge rejects. The first hits prefs.db and the rest extra.db, so
    // each file also plays the sound one that must go back with the other.
    const std::pair<std::string, std::function<void(SavedSetTest&)>> damages[] = {
        {"prefs.db", [](SavedSetTest& test) { Files::Replace(test.InFolder("prefs.db"), std::string(8192, 'x')); }},
        {"extra.db", [](SavedSetTest& test) { fs::resize_file(test.InFolder("extra.db"), 0); }},
        {"extra.db", [](SavedSetTest& test) { fs::remove(test.InFolder("extra.db")); }},
        {"extra.db", [](SavedSetTest& test) { test.isJudgedDamaged = true; }},
    };
    int round = 0;
    for (const auto& [damaged, damage] : damages) {
        SCOPED_TRACE(::testing::Message() << "case " << round);
        Restart([&] { damage(*this); });
        isJudgedDamaged = false;
        ExpectTheSet();
        ASSERT_THAT(Notices::All(), ElementsAre(HasSubstr("goes on from its copy of the last start")));
        EXPECT_THAT(Notices::All().front(), HasSubstr(damaged));
        EXPECT_THAT(Sets(), ElementsAre("1")) << "a start that restores makes no set";
        // Each round sets one sound file aside and the earlier ones stay, so the count grows from
        // 1 to 4: extra.db once, then prefs.db three times.
        const auto newer = std::ranges::count_if(fs::directory_iterator(dataFolder.Path()), [](const auto& entry) {
            return entry.path().string().ends_with(".newer");
        });
        EXPECT_EQ(newer, round + 1) << "the file that was sound is kept too";
        EXPECT_FALSE(fs::exists(InFolder("restoring")));

        // Moves the live files past set 1 again, so that the next round has something to undo.
        Prefs::SetInt("since", 1);
        RunFrames();
        SetExtra(2);
        ++round;
    }
    EXPECT_TRUE(fs::exists(InFolder("prefs.db.damaged")));
    EXPECT_EQ(Files::Read(InFolder("prefs.db.damaged")), std::string(8192, 'x'));
}

TEST_F(SavedSetTest, ARestoreThatWasWrittenDownIsFinishedByTheNextStart) {
    const std::string set = SavedSet::FolderOf(dataFolder.Path()) + "/1";
    Restart([&] {
        // As a kill leaves it: both copies beside their files, the restore written down, one copy in its place.
        Files::Replace(InFolder("prefs.db"), std::string(8192, 'x'));
        fs::copy_file(set + "/prefs.db", InFolder("prefs.db.restore"));
        fs::copy_file(set + "/extra.db", InFolder("extra.db.restore"));
        Files::Replace(InFolder("restoring"), "damaged prefs.db it cannot be read\n");
        // The live file gives up its name first; renaming the copy straight over it would lose the
        // value 2. prefs.db is not swapped yet, so the next start meets one file done and one
        // still to do.
        fs::rename(InFolder("extra.db"), InFolder("extra.db.newer"));
        fs::rename(InFolder("extra.db.restore"), InFolder("extra.db"));
    });
    ExpectTheSet();
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("prefs.db was damaged (it cannot be read)")));
    EXPECT_EQ(Files::Read(InFolder("prefs.db.damaged")), std::string(8192, 'x'));
    for (const char* gone : {"restoring", "prefs.db.restore", "extra.db.restore"}) {
        EXPECT_FALSE(fs::exists(InFolder(gone))) << gone;
    }
}

// A restore needs all its copies before it moves a live file. One cannot be made here, so the
// start must throw and leave prefs.db damaged and extra.db at 2, as they were.
TEST_F(SavedSetTest, ARestoreThatCannotCopyTheSetRefusesTheStartAndLeavesTheFiles) {
    const std::string damaged(8192, 'x');
    bool isRefused = false;
    try {
        Restart([&] {
            Files::Replace(InFolder("prefs.db"), damaged);
            // Stands where extra.db's copy would be made, as a full disk would stop it.
            fs::create_directories(InFolder("extra.db.restore/in the way"));
        });
    } catch (const std::runtime_error& error) {
        isRefused = true;
        EXPECT_THAT(error.what(), HasSubstr("cannot go back to their copies of the last start"));
    }
    ASSERT_TRUE(isRefused);
    EXPECT_EQ(Files::Read(InFolder("prefs.db")), damaged);
    EXPECT_EQ(Extra(), 2);
    for (const char* gone : {"restoring", "prefs.db.restore", "extra.db.newer", "prefs.db.damaged"}) {
        EXPECT_FALSE(fs::exists(InFolder(gone))) << gone;
    }

    // The obstacle is a folder with something in it, hence remove_all. prefs.db is still damaged
    // from the refused start, so no new damage is needed, and set 1 must have stayed usable.
    Restart([&] { fs::remove_all(InFolder("extra.db.restore")); });
    ExpectTheSet();
}

TEST_F(SavedSetTest, ASetWhoseFileDisagreesWithItsListIsNeverUsed) {
    const std::string copy = SavedSet::FolderOf(dataFolder.Path()) + "/1/extra.db";
    std::string bytes = Files::Read(copy).value();
    // Flips the lowest bit of the last byte. The length stays the same, so comparing sizes would
    // miss it.
    bytes[bytes.size() - 1] ^= 1;
    Files::Replace(copy, bytes);
    Restart([&] { Files::Replace(InFolder("prefs.db"), std::string(8192, 'x')); });
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("a new one begins")));
    EXPECT_EQ(Extra(), 2) << "nothing went back";
    EXPECT_THAT(Sets(), ElementsAre("1")) << "a start that found damage makes no set";
}

TEST_F(SavedSetTest, NoDraftOrCopyIsWrittenThroughALink) {
    const TemporaryFolder outside;
    const std::string target = outside.Path() + "/theirs";
    Files::Replace(target, "theirs");
    Restart([&] {
        Files::Replace(InFolder("prefs.db"), std::string(8192, 'x'));
        // Links wait at the names where a restore writes its drafts. A write that followed one
        // would change the file outside the data folder, so that file's content is the evidence.
        for (const char* draft : {"prefs.db.restore", "extra.db.restore", "restoring.new", "prefs.db.damaged.new"}) {
            fs::create_symlink(target, InFolder(draft));
        }
    });
    ExpectTheSet();
    EXPECT_EQ(Files::Read(target), "theirs");

    const std::string sets = SavedSet::FolderOf(dataFolder.Path());
    fs::remove_all(sets);
    fs::create_directory_symlink(outside.Path(), sets);
    Restart();
    // symlink_status looks at the entry itself; plain status would follow a link and report a
    // folder either way.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(sets))) << "a folder of the game's own takes the link's place";
    EXPECT_THAT(Sets(), ElementsAre("1"));
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator()), 1);
}

TEST_F(SavedSetTest, OnlyTheNewestFilesSetAsideAreKept) {
    for (int round = 0; round < 5; ++round) {
        // Each round has its own letter, 'a' to 'e', so the content tells which round a file set
        // aside came from.
        Restart([&] { Files::Replace(InFolder("prefs.db"), std::string(8192, static_cast<char>('a' + round))); });
    }
    // The first file set aside has no number and later ones count from 2, so round 4 leaves
    // prefs.db.5.damaged, full of 'e'. By then the unnumbered file and number 2 have been dropped,
    // while number 3 still stands.
    for (const char* gone : {"prefs.db.damaged", "prefs.db.2.damaged", "extra.db.newer", "extra.db.2.newer"}) {
        EXPECT_FALSE(fs::exists(InFolder(gone))) << gone;
    }
    EXPECT_EQ(Files::Read(InFolder("prefs.db.5.damaged")), std::string(8192, 'e'));
    EXPECT_TRUE(fs::exists(InFolder("prefs.db.3.damaged")));
    EXPECT_TRUE(fs::exists(InFolder("extra.db.5.newer")));
}

} // namespace
} // namespace Zembra
