#include "driver/DriverCommands.h"
#include "host/animation/ClipPlayer.h"
#include "host/app/Desktop.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/physics/Collider.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "host/ui/HitArea.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollPanel.h"
#include "host/ui/Sprite.h"
#include "journeys/Journey.h"

#include <atomic>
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
                                 "type Ada", "shot /nowhere/x.png", "profile 0", "wheel 0.5 0.5", "wheel 0.5 2 1"}) {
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
