#include "host/prefs/Prefs.h"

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

class PrefsTest : public EngineTest {
protected:
    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    /// While it stands, no journal can be made beside prefs.db, so that nothing can be written to it.
    void BlockWrites() const { fs::create_directory(InFolder("prefs.db-journal")); }
    void UnblockWrites() const { fs::remove(InFolder("prefs.db-journal")); }

    const std::string file = InFolder("prefs.db");
    const std::string earlier = InFolder("prefs.json");
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    Prefs::SetInt("count", 2);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("third", 1.0f / 3);
    Prefs::SetString("name", "Zoë \"O'Neil\"");
    Prefs::SetInt("gone", 1);
    Prefs::Delete("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë \"O'Neil\"");
    EXPECT_FALSE(Prefs::Has("gone"));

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
    EXPECT_EQ(Prefs::GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(Files::Read(earlier + ".old"), json);

    Prefs::SetInt("count", 3);
    Prefs::Delete("name");
    // As if the game had been killed after carrying the file over but before renaming it.
    Restart([&] { Files::Replace(earlier, json); });
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_FALSE(Prefs::Has("name"));
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_THAT(Notices::All(), IsEmpty());
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndReported) {
    Prefs::SetInt("a", 1);
    Restart();
    const std::string whole = Files::Read(file).value();
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() - 100), "prefs.db.damaged"},
        {std::string(4096, 'x'), "prefs.db.2.damaged"},
        {"{\"a\": 1, \"b", "prefs.json.damaged"},
    };
    for (const auto& [garbage, kept] : cases) {
        Restart([&] {
            fs::remove(file);
            Files::Replace(kept.starts_with("prefs.json") ? earlier : file, garbage);
        });
        EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr(kept))) << kept;
        EXPECT_EQ(Files::Read(InFolder(kept)), garbage);
        EXPECT_FALSE(Prefs::Has("a"));
    }
}

TEST_F(PrefsTest, AFailedWriteLeavesTheOldValuesAndIsTriedAgain) {
    Prefs::SetInt("coins", 1);
    RunFrames();
    BlockWrites();
    Prefs::SetInt("coins", 2);
    RunFrames();
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("not being saved")));
    Restart([&] { UnblockWrites(); });
    EXPECT_EQ(Prefs::GetInt("coins"), 1);

    BlockWrites();
    Prefs::SetInt("coins", 3);
    RunFrames(2);
    UnblockWrites();
    RunFrames();
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

// A run that could not read the file would otherwise store what it made of nothing over what the player has.
TEST_F(PrefsTest, ARunThatCouldNotReadTheFileNeverWritesIt) {
    Prefs::SetInt("coins", 1);
    RunFrames();
    Restart([&] { BlockWrites(); });
    EXPECT_TRUE(Prefs::IsUnread());
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("cannot be saved")));
    Prefs::SetInt("coins", 2);
    UnblockWrites();
    RunFrames(2);
    Restart();
    EXPECT_FALSE(Prefs::IsUnread());
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, AJoinedChangeLastsOnlyWhenItsTransactionIsStored) {
    Prefs::SetInt("earlier", 1);
    {
        Prefs::Joined payment;
        Prefs::SetInt("paid", 1);
        {
            Prefs::Joined nested;
            Prefs::SetInt("inner", 1);
            EXPECT_THAT(nested.Statements("other"), IsEmpty());
        }
        EXPECT_FALSE(Prefs::Has("inner")) << "the nested one was not stored";
        const std::vector<std::string> statements = payment.Statements("other");
        EXPECT_THAT(statements, Contains(HasSubstr("other.Prefs (Key, Value) VALUES ('earlier', 1)")));
        EXPECT_THAT(statements, Contains(HasSubstr("other.Prefs (Key, Value) VALUES ('paid', 1)")));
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
        std::string transaction = "BEGIN;";
        for (const std::string& statement : payment.Statements("main")) transaction += statement + ";";
        EXPECT_EQ(sqlite3_exec(other, (transaction + "COMMIT").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        EXPECT_TRUE(payment.IsOnDisk());
    }
    EXPECT_FALSE(Prefs::Joined().IsOnDisk()) << "another payment has a mark of its own";
}

TEST_F(PrefsTest, ADataFolderHasOneOwner) {
    EXPECT_THROW(DataFolder{dataFolder.Path()}, std::runtime_error);
}

} // namespace
} // namespace Zembra
