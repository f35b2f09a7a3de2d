#pragma once

#include "framework/Async/ThreadJobs.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan::DevScenes {

/// Does on the main thread what must come before a worker opens the game database, and logs until it is `done`.
/// The scene does not start the job: hand the two classes to `ThreadHandler::Run`.
class ThreadTest : public Component {
public:
    struct TestRunInThread : RunInThread {
        std::any Run() override;
    };

    class TestCallback : public ThreadCallback {
    public:
        explicit TestCallback(Ref<ThreadTest> waiting) : test(std::move(waiting)) {}
        void Callback(std::any) override;

    private:
        Ref<ThreadTest> test;
    };

    bool done = false;

    void Describe(Fields& fields) override { fields("done", done); }

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Zembra::Korvan::DevScenes
