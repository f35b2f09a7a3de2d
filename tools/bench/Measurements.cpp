/*
 * Defines the benchmark's measurements: launches, scene loads, simulated and drawn bouts, drawn
 * menus and peak memory. Each one starts a session on the bench's data folder, brings the game to
 * the state wanted and times frames through the driver's Measure. It returns figures, some with a
 * limit to meet. The list at the end pairs them with names for the program to register.
 */
#include "bench/Measurements.h"

#include "bench/RasteriserFloor.h"
#include "framework/Scenes/SceneManager.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "players/Fighter.h"
#include "players/FrameBudget.h"
#include "players/OwnProcess.h"

#include <sys/resource.h>

namespace Zembra::Korvan {
namespace {

using enum Figure::Target;
using namespace R::Scene;

constexpr double longestWaitMilliseconds = 500;
// At 30 times, a minute of a bout is simulated in two seconds.
constexpr double leastTimesRealTime = 30;
constexpr double mostTimesMedianFrame = 4;
// Relative to this machine's yardstick: with a floor of 10 ms, the median frame may take 15 ms.
constexpr double mostTimesFloor = 1.5;
constexpr double mostMegabytes = 150;

constexpr int ringCount = 5;
constexpr R::Name menus[] = {KorvanMainMenu, KorvanSelectBoxer, KorvanBoxer};
// Memory visits these in order and then fights, so the bout's scene has to stay last.
constexpr R::Name loadedScenes[] = {KorvanMainMenu, KorvanSelectBoxer, KorvanBoxer, KorvanGym, KorvanPlaying};

/// The engine of a player who is past the tutorials, with no scene yet.
struct Session : Seat {
    explicit Session(const Bench& bench) {
        game.emplace(EngineOptions{.dataFolder = bench.dataFolder, .seed = 1, .wallStart = firstMorning});
        SkipTutorials();
    }

    // Rings count from 1, so ring 5 is entry 4, and a number outside the list throws. Call it once
    // the session exists and before the bout's scene loads.
    static void ChooseRing(int number) {
        KorvanSceneParam::Get<KorvanPlayingSceneParam>(KorvanPlaying)->scene =
            KorvanSqlite::GetInstance().GetScenes().at(number - 1);
    }

    /// As the game does it, through the loading screen.
    void GoTo(const std::string& scene) {
        // Set before the loading scene starts, as that scene leads on to the target.
        SceneManager::GetInstance().targetLevelName = scene;
        SceneLoader::Load(KorvanLoading);
        WaitForScene(scene);
    }

    /// From the walk-in to the result board.
    void Fight(const Bench& bench) {
        // A brief run plays one second of the bout instead of all of it.
        if (bench.isBrief) return game->Step(1);
        Fighter(*this, Styles::regular, 1).Fight();
    }
};

Figures Launch(const Bench& bench) {
    // Declared outside the timed work, so that building the engine is timed and tearing it down is
    // not.
    std::optional<Session> session;
    const double launch = MillisecondsOf([&] {
        session.emplace(bench);
        session->game->Open();
        session->game->Measure(1);
    });
    // Adds the time before `main`: 40 ms there and 200 ms here make 240 ms against the limit of
    // 500.
    return {{"to the first frame", bench.startUpMilliseconds + launch, "ms", AtMost, longestWaitMilliseconds}};
}

Figures LaterLaunch(const Bench& bench) {
    const auto makeDatabases = [&] {
        // The session is a temporary and closes with this statement, before the timed launch opens
        // the same folder. Its own process keeps its statics and caches out of that launch.
        Session(bench).game->Open(KorvanMainMenu);
        return true;
    };
    if (InOwnProcess(makeDatabases) != 0) throw std::runtime_error("The first launch failed.");
    return Launch(bench);
}

/// The main menu is loaded after the launch, and the other scenes from the main menu.
Figures Load(const Bench& bench, const std::string& scene) {
    // The boxers are dressed over these, piece by piece.
    const int firstFrames = bench.isBrief ? 1 : 15;
    Session session(bench);
    Driver& game = *session.game;
    const bool isFirst = scene == KorvanMainMenu;
    // An empty name opens the loading scene, from which the main menu follows by itself.
    game.Open(isFirst ? "" : KorvanMainMenu);
    // Draws the scene before, so that the cost of its first frames stays out of the load.
    game.Measure(firstFrames);
    session.ChooseRing(ringCount);
    // The loading scene shows its picture for a while before it loads anything; that wait is no
    // part of the figure.
    if (isFirst) session.WaitUntil("the end of the first picture's time", SceneLoader::IsLoading);

    const auto arrive = [&] { isFirst ? session.WaitForScene(scene) : session.GoTo(scene); };
    // Every frame on the way is drawn, so the time includes the drawing of the loading screen.
    const double load = MillisecondsOf([&] { game.Measure(arrive, 1); });
    return {{"to the scene's first frame", load, "ms", AtMost, longestWaitMilliseconds},
            {"mean of the next frames", game.Measure(firstFrames).drawing.mean, "ms"}};
}

Figures SimulatedBout(const Bench& bench) {
    Session session(bench);
    session.ChooseRing(ringCount);
    session.game->Open(KorvanPlaying);
    // With 0 nothing is drawn, and the times are those of the simulation alone.
    const Driver::Timing frame = session.game->Measure([&] { session.Fight(bench); }, 0).simulation;
    // Game time per frame over the mean time it took: a frame that stands for 16 ms and takes 0.4
    // ms runs at 40 times real time.
    return {{"speed", 1000 * Driver::frameSeconds / frame.mean, "x real time", AtLeast, leastTimesRealTime},
            {"median frame", frame.p50, "ms"},
            {"99th-percentile frame", frame.p99 / frame.p50, "x median", AtMost, mostTimesMedianFrame}};
}

Figures DrawnBout(const Bench& bench, int ring) {
    constexpr int drawEvery = 20;
    Session session(bench);
    // Taken before any scene opens, since the yardstick needs an empty engine, and in the same
    // process as the bout it is compared with.
    const double floor = RasteriserFloor(bench.isBrief ? 2 : 100).p50;
    session.ChooseRing(ring);
    session.game->Open(KorvanPlaying);
    const Driver::Profile bout = session.game->Measure([&] { session.Fight(bench); }, drawEvery);
    // The two counts are the highest among the drawn frames, one in twenty, and may come from
    // different frames.
    return {{"draw calls", 1.0 * bout.largestFrame.drawCalls, "", AtMost, FrameBudget::boutDrawCalls},
            {"triangles", 1.0 * bout.largestFrame.triangles, "", AtMost, FrameBudget::boutTriangles},
            {"rasteriser's floor", floor, "ms"},
            {"median frame", bout.drawing.p50 / floor, "x floor", AtMost, mostTimesFloor}};
}

Figures DrawnMenu(const Bench& bench, const std::string& scene) {
    constexpr int drawEvery = 10;
    constexpr double pastTheIntro = 15;
    Session session(bench);
    session.game->Open(scene);
    const Driver::Profile menu =
        session.game->Measure([&] { session.game->Step(bench.isBrief ? 0.1 : pastTheIntro); }, drawEvery);
    return {{"draw calls", 1.0 * menu.largestFrame.drawCalls, "", AtMost, FrameBudget::menuDrawCalls},
            {"median frame", menu.drawing.p50, "ms"}};
}

Figures Memory(const Bench& bench) {
    Session session(bench);
    session.game->Open();
    session.ChooseRing(ringCount);
    for (const R::Name scene : loadedScenes) {
        session.GoTo(scene);
        session.game->Step(1);
    }
    session.Fight(bench);
    rusage usage{};
    // Linux gives the peak in kilobytes: 102400 becomes 100 MB. It covers the whole life of the
    // process, so measurements that shared one would raise each other's figure.
    getrusage(RUSAGE_SELF, &usage);
    return {{"peak, not drawn", static_cast<double>(usage.ru_maxrss) / 1024, "MB", AtMost, mostMegabytes}};
}

} // namespace

std::vector<Measurement> AllMeasurements() {
    std::vector<Measurement> all{{"launch/first", Launch}, {"launch/later", LaterLaunch}};
    for (const std::string scene : loadedScenes) {
        // Captured by value, as the function is called long after the loop's string is gone.
        all.push_back({"load/" + scene, [scene](const Bench& bench) { return Load(bench, scene); }});
    }
    all.push_back({"simulate/bout", SimulatedBout});
    for (int ring = 1; ring <= ringCount; ++ring) {
        all.push_back(
            {"draw/ring" + std::to_string(ring), [ring](const Bench& bench) { return DrawnBout(bench, ring); }});
    }
    for (const std::string scene : menus) {
        all.push_back({"draw/" + scene, [scene](const Bench& bench) { return DrawnMenu(bench, scene); }});
    }
    all.push_back({"memory", Memory});
    return all;
}

} // namespace Zembra::Korvan
