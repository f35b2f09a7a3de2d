/*
 * Starts the built programs through the shell and judges them from outside, by exit status, output
 * and what they leave on disk. `Run` makes an empty temporary folder the player's home and gathers
 * both output streams in another. The tests cover the list of scenes, refused arguments, the frame
 * count and broken data folders; a parameterised suite then runs each scene of the catalogue.
 */
#include "devscenes/Catalogue.h"
#include "driver/Driver.h"
#include "framework/CS/Invariant.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/wait.h>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;

/// Runs the real korvan-dev, for a player whose home is an empty folder.
class DevProgram : public Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> lines;
        std::string errors;
    };

    // The arguments go to the shell unquoted, so that it splits them into words; the paths are
    // quoted. A second run in one test overwrites the output but keeps the same home.
    Outcome Run(const std::string& arguments, const std::string& program = "korvan-dev") const {
        const int status =
            std::system(fmt::format("HOME='{0}' XDG_DATA_HOME='{0}' '{1}/{4}' {2} >'{3}/out' 2>'{3}/errors'",
                                    home.Path(), Files::ProgramFolder(), arguments, output.Path(), program)
                            .c_str());
        // A shell that did not exit normally gives -1, which passes neither as success nor as a
        // refusal with a status above 0. Trimming first keeps the final line break from adding an
        // empty line.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                Invariant::Split(Invariant::Trim(*Files::Read(output.Path() + "/out")), '\n'),
                *Files::Read(output.Path() + "/errors")};
    }

    TemporaryFolder home, output;
};

TEST_F(DevProgram, ListsASceneForEveryComponent) {
    // Named by hand because the loop takes only types that sit directly in the `DevScenes`
    // namespace.
    std::vector<std::string> components{"AIGameManager"};
    for (const RegisteredType* type : Types::All()) {
        if (type->fullName == "Zembra.Korvan.DevScenes." + type->shortName) components.push_back(type->shortName);
    }
    const Outcome outcome = Run("--list");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, UnorderedElementsAreArray(components));
}

TEST_F(DevProgram, RefusesWhatIsNoDeveloperScene) {
    for (const auto& [arguments, error] : {std::pair{"Nonsense", "no scene \"Nonsense\""},
                                           {"KorvanMainMenu --frames 1", "no scene \"KorvanMainMenu\""},
                                           {"JsonTest --frames 0", "--frames"},
                                           {"", "--list"}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_GT(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(error));
    }
}

TEST_F(DevProgram, PrintsTheLogOfAsManyFramesAsAsked) {
    EXPECT_THAT(Run("ThreadTest --frames 3").lines, Contains("TestUpdate").Times(3));
}

TEST_F(DevProgram, FailsWhenTheGivenDataFolderLeadsToAFault) {
    const TemporaryFolder data;
    {
        // The inner scope shuts this engine down before the program opens the same folder.
        const Driver driver({.dataFolder = data.Path()});
        // Called for its effect: it creates the database and its tables, which the statements
        // below alter.
        KorvanSqlite::GetInstance();
        // Rows that are deleted come back from the content at the next start; a view's do not.
        SqliteHelper database(KorvanSqlite::DB_NAME);
        database.ExecuteQuery("ALTER TABLE Props RENAME TO AllProps");
        database.ExecuteQuery("CREATE VIEW Props AS SELECT * FROM AllProps WHERE rowid <= 11");
    }
    const Outcome outcome = Run("StoreTest --frames 1 --data-dir " + data.Path());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("only 11 Props rows"));
}

TEST_F(DevProgram, TheGameRefusesASaveThatCannotBeOpenedByNameAndWaitsOnNoBoxOffTheScreen) {
    const TemporaryFolder data;
    // A folder under the database's name cannot be opened as a file, whatever rights the user has.
    std::filesystem::create_directory(data.Path() + "/korvan.db");
    // The child inherits these variables, so the game runs without a display or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Outcome outcome = Run("--data-dir " + data.Path(), "korvan");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("korvan: the saved game in " + data.Path() + " cannot be opened: korvan.db"));
}

class EveryDevScene : public DevProgram, public WithParamInterface<std::string> {};

// No `--data-dir` is given, so anything a scene saved in the default place would turn up in the
// home folder.
TEST_P(EveryDevScene, RunsWithoutAFaultAndLeavesThePlayersProgressAlone) {
    const Outcome outcome = Run(GetParam() + " --frames 300");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

// The scene's name becomes the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryDevScene, ValuesIn(DevScenes::Names()), [](const auto& run) { return run.param; });

} // namespace
} // namespace Zembra::Korvan
