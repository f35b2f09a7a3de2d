/*
 * Exercises the flow between full screens, the toast queue and the list adapter by recording what
 * their hooks are told. The hooks append short marks to one shared string, and a test compares
 * that string with the exact sequence it expects, so the order of calls is checked as well as
 * their number. The fixture empties the string first.
 */
#include "framework/Devs/DevException.h"
#include "framework/Events/EventManager.h"
#include "framework/UI/AbsListAdapter.h"
#include "framework/UI/AbsUIEpic.h"
#include "framework/UI/UIToaster.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, "");
}

// A screen that only records: a mark holds its own name, the hook and the name of the other party,
// which is empty when the hook is given null.
struct Page : AbsUIDominator {
    explicit Page(std::string pageName) : name(std::move(pageName)) {}
    std::string GetName() const override { return name; }
    void Usurp(AbsUIEpic&, AbsUIDominator* other) override { Note("enters", other); }
    void Usurped(AbsUIEpic&, AbsUIDominator* other) override { Note("leaves", other); }
    void Suppress(AbsUIEpic&, AbsUIDominator* other) override { Note("returns", other); }
    void Suppressed(AbsUIEpic&, AbsUIDominator* other) override { Note("closes", other); }
    void Assist(AbsUIEpic&, AbsUIMinister* other) override { Note("covered", other); }
    void Retire(AbsUIEpic&, AbsUIMinister* other) override { Note("bared", other); }
    void Note(const char* hook, const AbsUICharacter* other) const {
        trace += fmt::format("{}.{}({}) ", name, hook, other ? other->GetName() : "");
    }
    std::string name;
};

struct Flow : AbsUIEpic {
    AbsUIDominator* GenOriginator() override { return FindDominator("A"); }
    Ministers GenMinisters() override { return {}; }
    Oppositions GenOppositions() override {
        Oppositions pages;
        for (const char* name : {"A", "B", "C"}) pages[name] = std::make_shared<Page>(name);
        return pages;
    }
};

/// Each test notes from nothing: one process may run them all.
struct Traced : SceneChangeTest {
    Traced() { trace.clear(); }
};

using ScreenFlow = Traced;

TEST_F(ScreenFlow, GoingBackRetracesTheWayInAndStopsAtTheFirstScreen) {
    const Ref<Flow> flow = NewWith<Flow>();
    flow->Usurp("B");
    flow->Usurp("B");
    flow->Usurp("C");
    // The new screen is told before the old one. The second request for B leaves no mark, since B
    // is already shown.
    EXPECT_EQ(TakeTrace(), "A.enters() B.enters(A) A.leaves(B) C.enters(B) B.leaves(C) ");
    // Two steps lead back to A. The third has no earlier screen: A is told that it closes, with no
    // successor, but remains the potentate.
    for (int i = 0; i < 3; ++i) flow->Suppress();
    EXPECT_EQ(TakeTrace(), "B.returns(C) C.closes(B) A.returns(B) B.closes(A) A.closes() ");
    EXPECT_EQ(flow->potentate->GetName(), "A");
}

TEST_F(ScreenFlow, AnUnknownNameIsNoScreenAndGoingBackFromThereIsAnError) {
    const Ref<Flow> flow = NewWith<Flow>();
    flow->Assist("nothing");
    flow->Usurp("nothing");
    // An unknown name reaches the hooks as null: A is covered by nothing and then left for
    // nothing. No current screen remains, so going back throws.
    EXPECT_EQ(trace, "A.enters() A.covered() A.leaves() ");
    EXPECT_THROW(flow->Suppress(), DevException);
    EXPECT_THROW(flow->Usurp("nothing", ""), DevException);
}

struct Toaster : UIToaster {
    void OnShow(const UIToastEvent& toast) override { trace += "+" + toast.content; }
    void OnHide(const UIToastEvent* toast) override { trace += "-" + (toast ? toast->content : "?"); }
};

using Toasts = Traced;

TEST_F(Toasts, TheyQueueAndAnUrgentOneCutsTheShownOneShort) {
    NewWith<Toaster>();
    RunFrames();
    const auto post = [](const char* content, UIToaster::UIToastType type) {
        EventManager::GetInstance().Post<UIToaster::UIToastEvent>({.content = content, .toastType = type});
    };
    post("a", UIToaster::UIToastType::Queue);
    post("b", UIToaster::UIToastType::Queue);
    RunFor(1);
    post("n", UIToaster::UIToastType::Now);
    RunFor(1.5f);
    // The urgent toast hides a at once. The second "-a" comes while n is still up, so OnHide can
    // be called twice for one toast. The waiting b is shown only after n has gone.
    EXPECT_EQ(TakeTrace(), "+a-a+n-a");
    RunFor(3);
    EXPECT_EQ(TakeTrace(), "-n+b-b");
}

struct Glove {
    int size = 0;
};

struct Rack : AbsListAdapter<Glove> {
    void Stock(int count) {
        items.clear();
        // A glove's size equals its index, so a size read back tells which item was current.
        for (int size = 0; size < count; ++size) items.push_back(std::make_shared<Glove>(size));
        Reset();
    }
    void ResetView(int index, Ref<SceneObject>) override { trace += std::to_string(index); }
};

using Lists = Traced;

TEST_F(Lists, RowsAreReusedNamedByIndexAndDroppedFromTheEnd) {
    const Ref<Rack> rack = NewWith<Rack>();
    rack->Stock(4);
    const Ref<SceneObject> second = rack->GetView(1);
    rack->Stock(2);
    RunFrames();
    // Four rows are filled, then the two that remain are filled again.
    EXPECT_EQ(trace, "012301");
    EXPECT_EQ(rack->Owner().ChildCount(), 2);
    // The row is the same object as before, named by the item type and its index in three digits.
    EXPECT_EQ(rack->Owner().FindChild("Glove001"), second);
    EXPECT_ANY_THROW(rack->GetOrNewView(-1));
    EXPECT_THROW(rack->GetOrNewView(5), std::out_of_range);
}

TEST_F(Lists, TheCurrentIndexWrapsAtBothEnds) {
    const Ref<Rack> rack = NewWith<Rack>();
    EXPECT_FALSE(rack->Last());
    rack->Stock(3);
    // An index past the end goes to the first item and is not taken modulo the count, which would
    // give 7 % 3 = 1.
    EXPECT_EQ(rack->Goto(7)->size, 0);
    // Last steps back from 0 to 2, and Next steps on from 2 to 0.
    EXPECT_EQ(rack->Last()->size, 2);
    EXPECT_EQ(rack->Next()->size, 0);
}

} // namespace
} // namespace Zembra
