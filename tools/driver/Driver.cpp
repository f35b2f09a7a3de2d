/*
 * Plays the game from code, one fixed-length frame at a time, and measures those frames. Input
 * methods feed an event and run the frame that takes it in. Points are fractions of the screen
 * counted from the top left and are converted to the engine's pixels at the border. All frames
 * pass through RunFrame, which records them while a measurement is under way.
 */
#include "driver/Driver.h"

#include "game/Utils/R.h"
#include "host/activity/Activity.h"
#include "host/core/Refusal.h"
#include "host/core/Screen.h"
#include "host/reflect/Json.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "host/ui/TextEntry.h"

#include <algorithm>
#include <numeric>

namespace Zembra::Korvan {
namespace {

using Phase = FingerEvent::Phase;

// Runs before the engine is built: without a given start, it reads the clock once and fixes that
// time in the options.
EngineOptions Simulated(EngineOptions options) {
    if (!options.wallStart) {
        Time::Reset(std::nullopt);
        options.wallStart = Time::Wall();
    }
    return options;
}

} // namespace

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Of 200 times, the median is entry 100 and the 99th percentile entry 198;
// with 100 or fewer, the latter is the longest time. No times give zeros.
Driver::Timing Driver::Timing::Of(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    const std::size_t count = milliseconds.size();
    return {milliseconds[count / 2], milliseconds[count * 99 / 100],
            std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(count)};
}

Driver::Driver(EngineOptions options) : engine(Simulated(std::move(options))) {}

void Driver::Open(const std::string& scene) {
    if (!scene.empty()) {
        // A scene opened directly skips the loading scene, so the services are set up first and
        // get a frame to start in.
        Instantiate("Services");
        RunFrame();
    }
    SceneLoader::LoadNow(scene.empty() ? R::Scene::KorvanLoading : scene);
    RunFrame();
}

void Driver::Step(double seconds) {
    // Rounds to whole frames and stops early once the game has quit.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0 && !HasQuit(); --frames) RunFrame();
}

void Driver::RunFrame() {
    // A refusal throws here, so no caller can go on playing after one.
    if (const std::optional<std::string> reason = Refusal::Reason()) throw std::runtime_error(*reason);
    if (HasQuit()) return;
    recording ? RecordFrame() : engine.RunFrame(frameSeconds);
}

std::optional<Vec2> Driver::PressPoint(std::string_view name) {
    const std::vector<InterfaceView::Target> buttons = Look().buttons;
    // Searched from the back, so of several matching buttons the last one in the view is taken.
    const auto button = std::find_if(buttons.rbegin(), buttons.rend(),
                                     [name](const auto& each) { return PathMatches(each.path, name); });
    return button == buttons.rend() ? std::nullopt : std::optional(button->point);
}

void Driver::Click(std::string_view name) {
    const std::optional<Vec2> point = PressPoint(name);
    if (!point) throw std::runtime_error("no widget \"" + std::string(name) + "\" would take a press");
    Tap(*point);
}

// Looks before the first frame and after the last: for a time of two frames it looks three times,
// and a button that is ready at once returns 0.
double Driver::WaitUntilPressable(std::string_view name, double seconds) {
    const auto frames = std::llround(seconds / frameSeconds);
    for (long long frame = 0; frame <= frames; ++frame) {
        if (PressPoint(name)) return static_cast<double>(frame) * frameSeconds;
        if (frame == frames || HasQuit()) break;
        RunFrame();
    }
    throw std::runtime_error("no widget \"" + std::string(name) + "\" would take a press within " +
                             Json(seconds).Dump() + " s");
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

// Takes four frames, with a stop halfway so that the movement has a point between its ends.
void Driver::Swipe(Vec2 from, Vec2 to) {
    Down(from);
    Move(Lerp(from, to, 0.5f));
    Move(to);
    Up();
}

void Driver::Down(Vec2 point) {
    if (finger) throw std::runtime_error("the finger is down already");
    Touch(Phase::Down, point);
}

void Driver::Move(Vec2 point) {
    if (!finger) throw std::runtime_error("the finger is not down");
    Touch(Phase::Move, point);
}

void Driver::Up() {
    if (!finger) throw std::runtime_error("the finger is not down");
    // Lifts the finger where it last was. The point is passed by value, so Touch may clear
    // `finger` first.
    Touch(Phase::Up, *finger);
}

void Driver::Touch(Phase phase, Vec2 point) {
    finger = phase == Phase::Up ? std::nullopt : std::optional(point);
    // The engine counts pixels from the bottom left: on an 800x480 screen, (0.5, 0.25) becomes
    // (400, 360).
    Input::Feed({phase, 0, Vec2(point.x, 1 - point.y) * Screen::Size(), Time::RealNow()});
    RunFrame();
}

void Driver::Key(const std::string& name) {
    // Press and release get a frame each, so the game sees the key held in between.
    for (const KeyEvent::Kind kind : {KeyEvent::Kind::Down, KeyEvent::Kind::Up}) {
        Input::Feed(KeyEvent{kind, name});
        RunFrame();
    }
}

void Driver::Wheel(Vec2 point, float notches) {
    Input::Feed(WheelEvent{Vec2(point.x, 1 - point.y) * Screen::Size(), notches});
    RunFrame();
}

void Driver::Type(std::string_view text) {
    const std::shared_ptr<TextEntry> entry = TextEntry::Current();
    if (!entry) throw std::runtime_error("no text entry is open");
    // Replaces the whole text; the Return key after it confirms the entry.
    entry->SetText(text);
    Key("Return");
}

void Driver::SendLifecycle(std::string_view message) {
    Activity::Send(Activity::lifecycleMessage, message);
}

void Driver::SetFocus(bool focused) {
    engine.SetFocus(focused);
}

InterfaceView Driver::Look() {
    InterfaceView view = Interface::Look();
    for (InterfaceView::Target& button : view.buttons) {
        // The reverse of the conversion in Touch, so a point seen here can be passed straight to
        // Tap or Wheel.
        button.point = {button.point.x / Screen::Width(), 1 - button.point.y / Screen::Height()};
    }
    return view;
}

bool Driver::PathMatches(std::string_view path, std::string_view name) {
    // Matches whole names only: "menu/btn_ok" matches "btn_ok", but "menu/big_btn_ok" does not.
    // Equality is tested first, so the path is longer than the name when the character before it
    // is read.
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

Driver::Profile Driver::Measure(int frames) {
    return Measure(
        [&] {
            for (int frame = 0; frame < frames; ++frame) RunFrame();
        },
        1);
}

// Whatever `play` calls, all its frames are recorded. Measurements do not nest, as a second would
// replace the first's recording.
Driver::Profile Driver::Measure(const std::function<void()>& play, int drawEvery) {
    recording = Recording{drawEvery};
    try {
        play();
    } catch (...) {
        // Ends the recording, or later frames would go on being recorded.
        recording.reset();
        throw;
    }
    const Recording done = *std::exchange(recording, std::nullopt);
    return {Timing::Of(done.simulation), Timing::Of(done.drawing), done.largestFrame};
}

void Driver::RecordFrame() {
    const auto draw = [&largest = recording->largestFrame] {
        const FrameStats stats = Renderer::DrawFrame();
        Renderer::Finish();
        // Keeps the highest of each count on its own.
        largest = {std::max(largest.drawCalls, stats.drawCalls), std::max(largest.triangles, stats.triangles)};
    };
    // Counts the frames recorded so far: with 20, frames 0, 20 and 40 are drawn. The test for 0
    // comes first and prevents a division by zero.
    const bool isDrawn = recording->drawEvery > 0 && std::ssize(recording->simulation) % recording->drawEvery == 0;
    double drawing = 0;
    const auto drawIfDue = [&] {
        if (isDrawn) drawing = recording->drawing.emplace_back(MillisecondsOf(draw));
    };
    const double whole = MillisecondsOf([&] { engine.RunFrame(frameSeconds, drawIfDue); });
    // Drawing happens inside the engine's frame and is taken off again: 12 ms in all with 9 ms of
    // drawing leaves 3 ms of simulation.
    recording->simulation.push_back(whole - drawing);
}

} // namespace Zembra::Korvan
