#include "host/app/Engine.h"

#include "host/activity/Activity.h"

#include "host/animation/ClipPlayer.h"
#include "host/core/Files.h"
#include "host/core/Heap.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"
#include "host/core/Random.h"
#include "host/core/Refusal.h"
#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/physics/Physics.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"
#include "host/resources/Resources.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/World.h"
#include "host/ui/Interface.h"

#include <filesystem>
#include <random>

namespace Zembra::inline Host {
namespace {

Engine* current = nullptr;

std::vector<std::string> ContentRoots(std::vector<std::string> roots) {
    const std::filesystem::path prefix = std::filesystem::path(Files::ProgramFolder()).parent_path();
    const std::filesystem::path content = prefix / "share/korvan/content";
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error("the content folder " + content.string() + " is missing");
    }
    roots.push_back(content);
    roots.push_back(prefix / "content"); // What the build takes from packages; installing merges the two.
    return roots;
}

/// A run that ends in a refusal leaves the preferences as they were, beside a saved game that it could not read.
void CommitUnlessRefused() {
    if (!Refusal::Reason()) Prefs::Commit();
}

} // namespace

Engine::Engine(const EngineOptions& options) : dataFolder(options.dataFolder), simulated(options.wallStart) {
    const std::vector<std::string> roots = ContentRoots(options.extraContent);
    KeepFreedMemory();
    HostLog::SetEnabled(true);
    Notices::Clear();
    Refusal::Clear();
    Time::Reset(options.wallStart);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Screen::Resize(options.pixelWidth, options.pixelHeight);
    // These three are made first so that they go last: whatever shuts down may still use them.
    World::Current();
    Resources::SetRoots(roots);
    // Before anything reads the saved files: a damaged one goes back to the set of the last start with the others.
    SavedSet::Start(DataFolder::Path());
    Prefs::Open(DataFolder::Path());
    AtShutdown(CommitUnlessRefused);
    Interface::Install();
    current = this;
}

Engine::~Engine() {
    quitting();
    World::Current().Broadcast([](Component& component) { component.OnQuit(); });
    World::Current().Clear(World::Spare::Nothing);
    RunShutdown();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw) {
    World& world = World::Current();
    SceneLoader::Step();
    Time::BeginFrame(realSeconds);
    frameBegun();
    Guard("input", Interface::HandleInput);
    if (Activity* activity = Activity::Current()) Guard("activity", [activity] { activity->Step(); });

    world.RunStarts();
    while (Time::NextPhysicsStep()) {
        world.Run(World::Step::Physics);
        ClipPlayer::StepAll(true);
        Physics::Step();
    }
    world.Run(World::Step::Frame);
    world.routines.ResumeDue();
    ClipPlayer::StepAll(false);
    world.Run(World::Step::Late);
    Guard("interface", Interface::LayOut);
    world.Run(World::Step::DebugGui);

    if (draw) draw();
    world.routines.ResumeAtEndOfFrame();
    world.Collect();
    CommitUnlessRefused();
}

bool Engine::IsQuitRequested() const {
    return quitRequested || Refusal::Reason();
}

void Engine::SetFocus(bool focused) {
    World::Current().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

} // namespace Zembra::inline Host
