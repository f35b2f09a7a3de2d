#include "host/prefs/Prefs.h"

#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Zembra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PrefsTest : public EngineTest {
protected:
    const std::string file = dataFolder.Path() + "/prefs.json";
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    Prefs::SetInt("count", 2);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("name", "Zoë \"O'Neil\"");
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë \"O'Neil\"");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndReported) {
    const std::pair<const char*, const char*> cases[] = {{"{\"a\": 1, \"b", ".damaged"}, {"[1]", ".2.damaged"}};
    for (const auto& [garbage, suffix] : cases) {
        Restart([&] { Files::Replace(file, garbage); });
        EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr(std::string("prefs.json") + suffix)));
        EXPECT_EQ(Files::Read(file + suffix), garbage);
        EXPECT_FALSE(Prefs::Has("a"));
    }
}

TEST_F(PrefsTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    Prefs::SetInt("coins", 1);
    RunFrames();
    std::filesystem::create_symlink("/dev/full", file + ".new");
    Prefs::SetInt("coins", 2);
    RunFrames();
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(Files::Read(file), "{\"coins\":1}\n");
    RunFrames();
    EXPECT_EQ(Files::Read(file), "{\"coins\":2}\n");
}

TEST_F(PrefsTest, ADataFolderHasOneOwner) {
    EXPECT_THROW(DataFolder{dataFolder.Path()}, std::runtime_error);
}

} // namespace
} // namespace Zembra
