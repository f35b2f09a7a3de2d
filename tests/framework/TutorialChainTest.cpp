/*
 * Follows a chain of tutorial steps across a restart of the engine. Each step logs its start and
 * end, and a finished step is stored in Prefs, which is how the second manager knows to skip it.
 */
#include "framework/Tutorials/TutorialManager.h"
#include "host/prefs/Prefs.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

// Global because the manager creates the lessons from their types, so no test object can be handed
// to them.
std::string trace;

struct Lesson : AbsTutorial {
    void OnTutorialStart() override { trace += "+" + Name(); }
    void OnEnd() override { trace += "-" + Name(); }
};
struct Jab : Lesson {};
struct Hook : Lesson {};
struct Block : Lesson {};

using TutorialChain = SceneChangeTest;

TEST_F(TutorialChain, AStepEndsOnceAndARestartResumesAtTheFirstUnfinishedOne) {
    Ref<TutorialManager> manager = NewWith<TutorialManager>();
    manager->StartTutorials<Jab, Hook, Block>();
    const Ref<AbsTutorial> jab = manager->currentTutorial;
    jab->EndTutorial();
    // The second call must neither log another end nor skip Hook.
    jab->EndTutorial();
    EXPECT_EQ(std::exchange(trace, ""), "+Jab-Jab+Hook");
    EXPECT_EQ(Prefs::GetInt("T_Jab"), 1);

    Restart();
    manager = NewWith<TutorialManager>();
    manager->StartTutorials<Jab, Hook, Block>();
    while (manager->currentTutorial) manager->currentTutorial->EndTutorial();
    // Gives the ended steps a frame to leave the manager's children.
    RunFrames();
    EXPECT_EQ(trace, "+Hook-Hook+Block-Block");
    EXPECT_EQ(manager->Owner().ChildCount(), 0);
    EXPECT_TRUE(manager->updateTutorials.empty());
}

} // namespace
} // namespace Zembra
