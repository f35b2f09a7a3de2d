#include "framework/Async/Handler.h"
#include "framework/Events/Commander.h"
#include "framework/Games/GameTimeHelper.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

std::string trace;

/// Each test notes from nothing: one process may run them all.
struct Traced : SceneChangeTest {
    Traced() { trace.clear(); }
};

using DelayedCalls = Traced;

TEST_F(DelayedCalls, APauseHoldsThemAndSlowMotionCannotEndThePause) {
    Handler::GetInstance().HandleDelay([] { trace += "now"; }, 0);
    Handler::GetInstance().HandleDelay([] { trace += " later"; }, 4);
    EXPECT_EQ(trace, "");
    Time::SetScale(0);
    GameTimeHelper::TimeScale(0.4f);
    RunFor(10);
    Time::SetScale(1);
    RunFor(3.9f);
    EXPECT_EQ(trace, "now");
    RunFor(0.2f);
    EXPECT_EQ(trace, "now later");
}

TEST_F(DelayedCalls, OnlyThoseWithoutAnOwnerRunInTheNextScene) {
    Handler::GetInstance().HandleDelay({SceneObject::Create("owner").Get(), [] { trace += "owned"; }}, 1);
    Handler::GetInstance().HandleDelay([] { throw std::runtime_error("broken"); }, 1);
    Handler::GetInstance().HandleDelay([] { trace += "free"; }, 1);
    ChangeScene();
    RunFor(1.1f);
    EXPECT_EQ(trace, "free");
    EXPECT_EQ(TakeFaults().size(), 1U);
}

using Commands = Traced;

/// Notes its letter and its argument; '!' fails.
struct Note : AbsCommand {
    explicit Note(char noted) : letter(noted) {}
    void Execute(Commander& commander, const std::any& argument) override {
        if (letter == '!') throw std::runtime_error("broken");
        trace += letter;
        if (argument.has_value()) trace += std::to_string(std::any_cast<int>(argument));
        OnExecuteEnd(commander, argument);
    }
    char letter;
};

CommandPtr NoteOf(char letter) {
    return std::make_shared<Note>(letter);
}

TEST_F(Commands, AQueueRunsInsideTheCallUntilOneFails) {
    Commander::GetInstance().ExecuteCommandQueue({});
    Commander::GetInstance().ExecuteCommandQueue({NoteOf('a'), NoteOf('b'), NoteOf('!'), NoteOf('c')}, 7);
    EXPECT_EQ(trace, "a7b7");
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(Commands, ANumberIsAnArgumentAndOnlyADelayWaits) {
    Commander& commander = Commander::GetInstance();
    commander.Execute(NoteOf('d'), Delay{1});
    commander.Execute(NoteOf('x'), Delay{1, SceneObject::Create("owner").Get()});
    commander.Execute(NoteOf('a'), 1);
    commander.Execute<Note>('b');
    ChangeScene();
    EXPECT_EQ(trace, "a1b");
    RunFor(1.1f);
    EXPECT_EQ(trace, "a1bd");
}

Routine Bracket() {
    trace += '(';
    co_await Wait(1);
    trace += ')';
}

TEST_F(Commands, AResumableCommandDoesNotHoldUpItsChain) {
    Commander::GetInstance().ExecuteCommandQueue({std::make_shared<ResumableCommand>(Bracket()), NoteOf('a')});
    RunFor(1.1f);
    EXPECT_EQ(trace, "(a)");
}

struct Tally : AbsUpdateCommand {
    void Execute(Commander&, const std::any&) override { trace = std::to_string(++runs); }
    int runs = 0;
};

TEST_F(Commands, AnUpdateCommandKeepsItsFieldsAcrossScenes) {
    Commander::GetInstance().Execute<Tally>();
    ChangeScene();
    Commander::GetInstance().Execute<Tally>();
    EXPECT_EQ(trace, "2");
}

} // namespace
} // namespace Zembra
