#include "driver/DriverCommands.h"
#include "framework/Async/Handler.h"
#include "host/animation/ClipPlayer.h"
#include "host/app/Desktop.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/physics/Collider.h"
#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "host/ui/HitArea.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollPanel.h"
#include "host/ui/Sprite.h"
#include "journeys/Journey.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace Zembra::Korvan {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// A game in miniature, made of the host alone: a button throws a jab, and the head that it lands on keeps count.
struct JabCounter : Component {
    Ref<ClipPlayer> puncher;
    Ref<HitArea> button;
    Ref<Label> score;
    Ref<Sprite> bar;
    int landed = 0;

    void Describe(Fields& fields) override { fields("puncher", puncher)("button", button)("score", score)("bar", bar); }

    void OnStart() override {
        button->clicked.Add({this, [this] { puncher->CrossFade("attack_jab_left"); }});
    }

    void OnContact(const Contact& contact) override {
        score->text = "Landed: " + std::to_string(++landed);
        bar->fillAmount += 0.25f;
        Instantiate("Particles/fx_baihan")->SetPosition(contact.point);
        puncher->CrossFade("idle_ready");
    }
};

const Registered<JabCounter> registered;

class HostJourney : public Journey {
protected:
    const LaunchOptions tour{.scene = "HostTour", .extraContent = {"tests/journeys/fixtures"}};
};

TEST_F(HostJourney, ATapOnAButtonThrowsAJabThatLandsAtEveryScreenSize) {
    Launch(tour, [&] {
        int thrown = 0;
        for (const glm::ivec2& size : {glm::ivec2(800, 480), {1280, 720}, {1920, 1080}}) {
            Screen::Resize(size.x, size.y);
            game->Step(1);
            Click("jab");
            const std::string expected = "Landed: " + std::to_string(++thrown);
            WaitUntil(
                expected, [&] { return TextOf("score") == expected; }, 0.5);
            game->Step(0.1);
            Shot("host-" + std::to_string(size.x));
        }
        EXPECT_GT(game->Measure(1).largestFrame.triangles, 20000);
    });
}

TEST_F(HostJourney, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
    Launch(tour, [&] {
        const auto answer = [&](const std::string& line) { return RunCommand(*game, line).Dump(); };
        for (const char* line : {"", "dance", "step", "step -1", "step soon", "tap 0.5", "tap 2 2", "click ab", "up",
                                 "type Ada", "shot /nowhere/x.png", "profile 0", "wheel 0.5 0.5", "wheel 0.5 2 1",
                                 "pref", "pref TapHere", "wait", "wait jab -1"}) {
            EXPECT_THAT(answer(line), StartsWith(R"({"ok":false,"error":)")) << line;
        }
        for (const char* line : {"click panel/jab", "step 1", "swipe 0.2 0.5 0.6 0.5", "down 0.5 0.5", "move 0.5 0.6",
                                 "up", "key Escape", "wheel 0.5 0.5 -2.5", "clock -60", "focus 0", "host onStop"}) {
            EXPECT_EQ(answer(line), R"({"ok":true})") << line;
        }
        const std::string state = answer("state");
        EXPECT_THAT(state, HasSubstr(R"({"path":"Camera/panel/score","text":"Landed: 1"})"));
        EXPECT_THAT(state, HasSubstr(R"({"path":"Camera/panel/bar","sprite":"button_green","fill":0.25})"));
        EXPECT_EQ(answer("faults"), R"({"ok":true,"faults":[]})");
    });
}

TEST_F(HostJourney, TheDriverSetsPreferencesAndWaitsForAButton) {
    Launch(tour, [&] {
        const auto answer = [&](const std::string& line) { return RunCommand(*game, line).Dump(); };
        // A key keeps the kind that it holds; a new one takes the kind that its value reads as.
        Prefs::SetString("openutilspanel", "quick");
        const std::pair<const char*, const char*> lines[] = {
            {"pref TapHere 1", R"({"ok":true,"kind":"int"})"},
            {"pref TapHere 0.5", R"({"ok":false,"error":"\"TapHere\" holds a whole number"})"},
            {"pref longestRound 90.5", R"({"ok":true,"kind":"float"})"},
            {"pref openutilspanel 7", R"({"ok":true,"kind":"text"})"},
            {"pref playerName Ada Lovelace", R"({"ok":true,"kind":"text"})"},
            {"wait jab", R"({"ok":true,"seconds":0.0})"},
            {"wait panel/jab 2", R"({"ok":true,"seconds":0.0})"},
            {"wait nothing 0.5", R"({"ok":false,"error":"no widget \"nothing\" would take a press within 0.5 s"})"},
        };
        for (const auto& [line, expected] : lines) EXPECT_EQ(answer(line), expected) << line;
        EXPECT_EQ(Prefs::GetInt("TapHere"), 1);
        EXPECT_EQ(Prefs::GetFloat("longestRound"), 90.5f);
        EXPECT_EQ(Prefs::GetString("openutilspanel"), "7");
        EXPECT_EQ(Prefs::GetString("playerName"), "Ada Lovelace");

        // A button that is hidden can be waited for until it shows.
        const Ref<SceneObject> jab = SceneObject::Find("Camera/panel/jab");
        jab->SetActive(false);
        Handler::GetInstance().HandleDelay(Callback<>([jab] { jab->SetActive(true); }), 1);
        Json waited = RunCommand(*game, "wait jab 5");
        EXPECT_NEAR(waited["seconds"].AsNumber(), 1, 0.1) << waited.Dump();
    });
}

/// A display of 800x480 on a server of its own, for the rest of the process.
class RealWindow : public HostJourney {
protected:
    RealWindow() : RealWindow("") {}
    explicit RealWindow(const std::string& serverOptions)
        : server(popen(("timeout 120 Xvfb -displayfd 1 -terminate 1 -screen 0 800x480x24 " + serverOptions +
                        " 2>/dev/null")
                           .c_str(),
                       "r"),
                 pclose) {}

    void SetUp() override {
        ASSERT_EQ(std::fscanf(server.get(), "%d", &display), 1);
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Without a session bus, the window system's library would start one through this display, and now and then
        // wait for it for ever.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    }

    // The server names its display once it is ready, and ends with its last client.
    const std::unique_ptr<FILE, int (*)(FILE*)> server;
    int display = 0;
};

TEST_F(RealWindow, AMouseClickThrowsTheJab) {
    std::string score;
    const auto watch = [&score] {
        constexpr int settled = 10, hopeless = 600;
        if (Time::FrameCount() == settled) {
            EXPECT_EQ(std::system("xdotool mousemove 700 436 sleep 0.2 click 1"), 0);
        }
        score = TextOf("score");
        if (score == "Landed: 1" || Time::FrameCount() == hopeless) Engine::Current().RequestQuit();
    };
    RunOnDesktop({.dataFolder = dataFolder.Path(), .extraContent = tour.extraContent}, {.width = 800, .height = 480},
                 [&] {
                     SceneLoader::LoadNow(tour.scene);
                     Engine::Current().frameBegun.Add(watch);
                 });
    EXPECT_EQ(score, "Landed: 1");
    EXPECT_THAT(Faults::All(), ::testing::IsEmpty());
}

TEST_F(RealWindow, TheMouseWheelScrollsTheListUnderThePointer) {
    float besideTheList = -1, overIt = 0;
    const auto watch = [&] {
        constexpr int settled = 10, turnedBeside = 40, hopeless = 600;
        const float scrolled = SceneObject::Find("list")->GetComponent<ScrollPanel>()->Scrolled();
        // The list's middle is 100 x 400 from the window's upper left.
        if (Time::FrameCount() == settled) {
            EXPECT_EQ(std::system("xdotool mousemove 400 340 click 5"), 0);
        }
        if (Time::FrameCount() == turnedBeside) {
            besideTheList = scrolled;
            EXPECT_EQ(std::system("xdotool mousemove 100 400 click 5"), 0);
        }
        overIt = scrolled;
        if (overIt > 0 || Time::FrameCount() == hopeless) Engine::Current().RequestQuit();
    };
    RunOnDesktop({.dataFolder = dataFolder.Path(), .extraContent = tour.extraContent}, {.width = 800, .height = 480},
                 [&] {
                     SceneLoader::LoadNow(tour.scene);
                     Engine::Current().frameBegun.Add(watch);
                 });
    EXPECT_EQ(besideTheList, 0);
    EXPECT_EQ(overIt, ScrollPanel().wheelStep) << "a notch towards the player goes on down the list";
    EXPECT_THAT(Faults::All(), ::testing::IsEmpty());
}

TEST_F(RealWindow, AWindowLargerThanTheDisplayIsMadeToFitIt) {
    std::vector<std::string> log;
    HostLog::Redirect([&log](std::string_view line) { log.emplace_back(line); });
    glm::ivec2 size{0};
    RunOnDesktop({.dataFolder = dataFolder.Path(), .extraContent = tour.extraContent}, {.width = 1024, .height = 768},
                 [&] {
                     size = Screen::Size();
                     Engine::Current().RequestQuit();
                 });
    HostLog::Redirect({});
    EXPECT_EQ(size, glm::ivec2(800, 480));
    EXPECT_THAT(log,
                Contains("The window is 800x480 in place of 1024x768, to fit the display's usable area of 800x480"));
}

TEST_F(RealWindow, TheWindowComesIntoSightWithItsFirstPicture) {
    // What the window system says of the game's window: "IsViewable" once it is in sight.
    const auto mapState = [] {
        const std::unique_ptr<FILE, int (*)(FILE*)> answer(
            popen("xwininfo -name Korvan 2>/dev/null | awk '/Map State/ {print $3}'", "r"), pclose);
        std::array<char, 64> line{};
        return std::fgets(line.data(), line.size(), answer.get()) ? std::string(line.data()) : std::string();
    };
    std::string whileStarting, afterAFrame;
    const auto watch = [&] {
        if (Time::FrameCount() < 2) return;
        afterAFrame = mapState();
        Engine::Current().RequestQuit();
    };
    RunOnDesktop({.dataFolder = dataFolder.Path(), .extraContent = tour.extraContent}, {.width = 800, .height = 480},
                 [&] {
                     whileStarting = mapState();
                     SceneLoader::LoadNow(tour.scene);
                     Engine::Current().frameBegun.Add(watch);
                 });
    EXPECT_EQ(whileStarting, "IsUnMapped\n") << "an empty window would stand on the desktop while the game starts";
    EXPECT_EQ(afterAFrame, "IsViewable\n");
}

/// How a desktop may hand the window over: what its window manager does to a new window, and how the game starts.
struct Desktop {
    std::string name;
    std::optional<std::string> rule; ///< The manager's rule for every new window; none for a display without a manager.
    WindowOptions window;
    std::vector<std::string> then; ///< Commands run one after another, once the window is shown.
    glm::ivec2 room{800, 480};     ///< The display's usable area at the end.
};

const std::string altEnter = "xdotool key alt+Return";

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

/// A display with no window manager, or with one that frames windows and may, as a desktop that restores the last
/// session's state does, show a new one maximised or on the full screen.
class ManagedWindow : public RealWindow, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        RealWindow::SetUp();
        if (!GetParam().rule) return;
        const std::string config = dataFolder.Path() + "/rc.xml";
        std::ofstream(config) << "<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><applications>"
                              << "<application class=\"*\">" << *GetParam().rule << "</application>"
                              << "</applications></openbox_config>\n";
        // It says it is ready through a file: a client of the display that came and went before it would end the
        // server, which lives until its last client leaves.
        const std::filesystem::path ready = dataFolder.Path() + "/ready";
        const std::unique_ptr<FILE, int (*)(FILE*)> started(
            popen(("openbox --sm-disable --config-file " + config + " --startup 'touch " + ready.string() +
                   "' >/dev/null 2>&1 & echo $!")
                      .c_str(),
                  "r"),
            pclose);
        ASSERT_EQ(std::fscanf(started.get(), "%d", &manager), 1);
        for (int tries = 0; tries < 100 && !std::filesystem::exists(ready); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(std::filesystem::exists(ready)) << "the window manager has not started";
    }

    ~ManagedWindow() override {
        if (manager) kill(manager, SIGTERM);
    }

    struct Placement {
        glm::ivec4 frame{-1}; ///< The outer edges of the window with its frame: left, top, right, bottom.
        glm::ivec2 inside{0}; ///< The window's own size.
    };
    static Placement WindowOnDisplay() {
        const std::unique_ptr<FILE, int (*)(FILE*)> asked(
            popen("w=$(xdotool search --name '^Korvan$' | head -1);"
                  " eval $(xwininfo -id $w | awk -F: '{gsub(/ /, \"\", $2)} /Absolute upper-left X/ {print \"X=\" $2}"
                  " /Absolute upper-left Y/ {print \"Y=\" $2} /Width/ {print \"W=\" $2} /Height/ {print \"H=\" $2}');"
                  " set -- $(xprop -id $w _NET_FRAME_EXTENTS | tr -dc '0-9 ') 0 0 0 0;"
                  " echo $((X - $1)) $((Y - $3)) $((X + W + $2)) $((Y + H + $4)) $W $H",
                  "r"),
            pclose);
        Placement placement;
        glm::ivec4& frame = placement.frame;
        EXPECT_EQ(std::fscanf(asked.get(), "%d %d %d %d %d %d", &frame.x, &frame.y, &frame.z, &frame.w,
                              &placement.inside.x, &placement.inside.y),
                  6);
        return placement;
    }

    pid_t manager = 0;
};

TEST_P(ManagedWindow, TheWindowAndItsFrameStayOnTheDisplayAndThePictureFillsTheWindow) {
    Placement placement;
    glm::ivec2 picture{0};
    const auto watch = [&] {
        constexpr int shown = 30, apart = 30, settle = 60;
        const std::vector<std::string>& commands = GetParam().then;
        const int frameCount = Time::FrameCount(), next = (frameCount - shown) / apart;
        if (frameCount >= shown && (frameCount - shown) % apart == 0 && next < std::ssize(commands)) {
            EXPECT_EQ(std::system(commands[next].c_str()), 0) << commands[next];
        }
        if (frameCount == shown + std::ssize(commands) * apart + settle) {
            placement = WindowOnDisplay();
            picture = {Screen::PixelWidth(), Screen::PixelHeight()};
            Engine::Current().RequestQuit();
        }
    };
    RunOnDesktop({.dataFolder = dataFolder.Path(), .extraContent = tour.extraContent}, GetParam().window, [&] {
        SceneLoader::LoadNow(tour.scene);
        Engine::Current().frameBegun.Add(watch);
    });
    EXPECT_GE(placement.frame.x, 0);
    EXPECT_GE(placement.frame.y, 0);
    EXPECT_LE(placement.frame.z, GetParam().room.x);
    EXPECT_LE(placement.frame.w, GetParam().room.y);
    EXPECT_EQ(picture, placement.inside) << "the picture is drawn for the window's real size";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ManagedWindow,
    testing::Values(
        Desktop{"WithoutAManagerLeavingTheFullScreen", std::nullopt, {.fullscreen = true}, {altEnter}},
        Desktop{"FramedWhenLargerThanTheDisplay", "", {.width = 1024, .height = 768}},
        Desktop{"RestoredMaximisedThenWindowed", "<maximized>yes</maximized>", {}, {altEnter, altEnter}},
        Desktop{"RestoredOnTheFullScreenThenWindowed", "<fullscreen>yes</fullscreen>", {}, {altEnter, altEnter}},
        // As when the display itself shrinks, or a panel takes a part of it.
        Desktop{"WhoseUsableAreaShrinks",
                std::nullopt,
                {},
                {"xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,0,640,400"},
                {640, 400}}),
    [](const testing::TestParamInfo<Desktop>& info) { return info.param.name; });

TEST_F(RealWindow, ARefusalStaysInABoxUntilThePlayerClosesIt) {
    // Clicks the dialog's button, at the middle of its foot, until the dialog has gone: a key sent to a window that has
    // no focus would be lost. The game's own window is none.
    std::atomic<bool> closed = false;
    std::thread player([&closed] {
        closed = std::system(
                     "seen=0; for i in $(seq 300); do shown=0;"
                     " for w in $(xwininfo -root -children | awk '/\"Korvan\"/ {print $1}');"
                     " do xprop -id $w _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG || continue; shown=1; seen=1;"
                     " eval $(xdotool getwindowgeometry --shell $w 2>/dev/null);"
                     " xdotool mousemove --window $w $((WIDTH / 2)) $((HEIGHT - 39)) click 1 2>/dev/null; done;"
                     " [ $seen = 1 ] && [ $shown = 0 ] && exit 0; sleep 0.2; done; exit 1") == 0;
    });
    EXPECT_THAT([&] { RunOnDesktop({.dataFolder = dataFolder.Path()}, {}, [] { SceneLoader::Load("Nowhere"); }); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Scenes/Nowhere.json")));
    player.join();
    EXPECT_TRUE(closed);
}

/// A display whose server has only its two built-in fonts, on a machine without the X core fonts and without a
/// program that would draw the box with fonts of its own.
class DisplayWithoutFonts : public RealWindow {
protected:
    DisplayWithoutFonts() : RealWindow("-fp built-ins") {}

    void SetUp() override {
        RealWindow::SetUp();
        path = std::getenv("PATH");
        setenv("PATH", "/nonexistent", 1);
    }
    void TearDown() override { setenv("PATH", path.c_str(), 1); }

    std::string path;
};

TEST_F(DisplayWithoutFonts, ARefusalThatCannotBeShownInABoxSaysWhyOnStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_THAT([&] { RunOnDesktop({.dataFolder = dataFolder.Path()}, {}, [] { SceneLoader::Load("Nowhere"); }); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Scenes/Nowhere.json")));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::MatchesRegex("(.*\n)?korvan: the message box could not be shown: [^\n]+\n.*"));
}

} // namespace
} // namespace Zembra::Korvan
