// Samples of what outlives a scene or a frame: singletons, background timers and worker threads.
#include "devscenes/ThreadTest.h"
#include "framework/CS/ClassHelper.h"
#include "framework/CS/DontDestroy.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "framework/Times/BgTimer.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/DebugGui.h"

namespace Zembra::Korvan::DevScenes {

/// Its button starts the game, and stays on the screen to prove that it has survived.
class SingletonTest : public DontDestroy<SingletonTest> {
    static constexpr Rect button{10, 10, 80, 30};

    void OnStart() override { Dev::Log::D("SingletonTest Start"); }
    void OnDebugGui() override {
        if (DebugGui::Button(button, "Restart")) SceneLoader::Load(R::Scene::KorvanLoading);
    }
};

class SingletonTest2 : public DontDestroy<SingletonTest2> {
    void OnStart() override { Dev::Log::D("SingletonTest2 Start"); }
};

/// Asks for two singletons that its scene does not place.
class DontDestroyTest : public Component {
    void OnStart() override {
        SingletonTest::GetInstance();
        SingletonTest2::GetInstance();
    }
};

/// Adds two repeating background timers, and dumps each entry that falls due.
class TimeTest : public Component {
    using Item = BgTimer::BgTimerItem;

    static void Repeat(std::string key, DateTime due, TimeSpan period) {
        Item item(std::move(key), due);
        item.timerType = BgTimer::TimerType::Loop;
        item.timeSpan = period;
        BgTimer::GetInstance().Add(item);
    }

    void OnStart() override {
        KorvanSqlite::GetInstance();
        EventManager::GetInstance().Register<Item>(
            {this, [](const Item& item) { Dev::Log::D(ClassHelper::ToString(item)); }});
        Repeat("123", DateTime::Now(), TimeSpan::FromSeconds(10));
        Repeat("321", BgTimer::GetNext12(), TimeSpan::FromHours(12));
    }
};

void ThreadTest::OnStart() {
    SqliteHelper::GetConnectionString("Workaround for thread");
    KorvanSqlite::WorkaroundNewGenerator().GetGenerateInfos();
}

void ThreadTest::OnUpdate() {
    if (!done) Dev::Log::D("TestUpdate");
}

std::any ThreadTest::TestRunInThread::Run() {
    Dev::Log::D("TestRunInThread");
    return &KorvanSqlite::GetInstance();
}

void ThreadTest::TestCallback::Callback(std::any) {
    Dev::Log::D("TestCallback");
    if (test) test->done = true;
}

namespace {
const Registered<SingletonTest, SingletonTest2, DontDestroyTest, TimeTest, ThreadTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
