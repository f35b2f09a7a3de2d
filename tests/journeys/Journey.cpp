#include "journeys/Journey.h"

#include "host/audio/AudioSource.h"
#include "host/core/Log.h"
#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using namespace std::chrono_literals;

constexpr const char* tutorialFlags[] = {"newtutorialPlaying", "newtutorialProfile", "T_HpSt"};

template <class Item>
std::optional<Item> Topmost(const std::vector<Item>& items, std::string_view name) {
    const auto item = std::find_if(items.rbegin(), items.rend(),
                                   [name](const Item& each) { return Driver::PathMatches(each.path, name); });
    return item == items.rend() ? std::nullopt : std::optional(*item);
}

std::string DescribeScreen() {
    const InterfaceView view = Driver::Look();
    std::string text = "scene: " + SceneLoader::CurrentName() + "\nlabels:";
    for (const auto& label : view.labels) text += " \"" + label.text + "\"";
    text += "\nbuttons:";
    for (const auto& button : view.buttons) text += " " + button.path.substr(button.path.rfind('/') + 1);
    return text;
}

} // namespace

Journey::Journey() {
    void* shared = mmap(nullptr, sizeof *wallClock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    wallClock = new (shared) Time::WallTime(std::chrono::local_days(2030y / 1 / 15) + 10h);
}

Journey::~Journey() {
    munmap(wallClock, sizeof *wallClock);
}

void Journey::Launch(const LaunchOptions& options, const std::function<void()>& play) {
    if (HasFailure()) return;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Play(options, play);
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? "The game crashed." : "The launch failed, as told above.");
}

void Journey::Play(const LaunchOptions& options, const std::function<void()>& play) {
    if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
    EngineOptions engine{.dataFolder = dataFolder.Path(),
                         .extraContent = options.extraContent,
                         .seed = options.seed,
                         .wallStart = *wallClock + options.closedFor};
    if (const char* size = std::getenv("KORVAN_SIZE"))
        std::sscanf(size, "%dx%d", &engine.pixelWidth, &engine.pixelHeight);
    try {
        game.emplace(engine);
        AudioSource::Started().Add([this](const AudioSource& source) { ++heard[source.Name()]; });
        if (options.tutorialsDone) {
            for (const char* flag : tutorialFlags) Prefs::SetInt(flag, 1);
        }
        if (options.prepare) options.prepare();
        game->Open(options.scene);
        play();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << '\n' << (game ? DescribeScreen() : "");
        Shot("failure");
    }
    *wallClock = Time::Wall();
    game.reset();
    EXPECT_THAT(Faults::All(), ::testing::IsEmpty());
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds) {
    for (double waited = 0; !holds(); waited += Driver::frameSeconds) {
        if (waited > seconds) throw std::runtime_error("Waited in vain for " + what + ".");
        game->RunFrame();
    }
}

void Journey::WaitForScene(const std::string& scene, double seconds) {
    WaitUntil(
        scene, [&] { return SceneLoader::CurrentName() == scene && !SceneLoader::IsLoading(); }, seconds);
}

void Journey::Click(const std::string& name, double seconds) {
    constexpr float restingDrift = 0.002f;
    std::optional<InterfaceView::Target> last;
    const auto isAtRest = [&] {
        const auto before = std::exchange(last, Topmost(Driver::Look().buttons, name));
        return before && last && glm::distance(before->point, last->point) < restingDrift;
    };
    WaitUntil("the button " + name, isAtRest, seconds);
    game->Tap(last->point);
}

bool Journey::CanPress(std::string_view name) {
    return Topmost(Driver::Look().buttons, name).has_value();
}

bool Journey::Sees(std::string_view text) {
    return std::ranges::any_of(Driver::Look().labels,
                               [text](const auto& label) { return label.text.find(text) != std::string::npos; });
}

std::string Journey::TextOf(std::string_view name) {
    return Topmost(Driver::Look().labels, name).value_or(InterfaceView::Text{}).text;
}

std::string Journey::SpriteOf(std::string_view name) {
    return Topmost(Driver::Look().sprites, name).value_or(InterfaceView::Image{}).sprite;
}

void Journey::Shot(const std::string& name) {
    const char* folder = std::getenv("KORVAN_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Renderer::Screenshot(std::string(folder) + "/" + name + ".png");
}

} // namespace Zembra::Korvan
