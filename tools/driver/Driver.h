#pragma once

#include "host/app/Engine.h"
#include "host/input/Input.h"
#include "host/render/Renderer.h"
#include "host/ui/Interface.h"

namespace Zembra::Korvan {

/// How long `work` takes, by the machine's clock.
double MillisecondsOf(const std::function<void()>& work);

/// Plays the real game without a person: the same scenes and input path, on a simulated clock, with no display or
/// sound device. Points are screen fractions from the top left. Each input runs the frames that it takes.
/// What cannot be done throws `std::runtime_error`.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    struct Timing {
        double p50 = 0, p99 = 0, mean = 0; ///< In milliseconds.

        static Timing Of(std::vector<double> milliseconds);
    };
    struct Profile {
        Timing simulation, drawing;
        FrameStats largestFrame;
    };

    /// Starts the engine, with no scene yet. Without a `wallStart` the wall clock starts now.
    explicit Driver(EngineOptions options);

    /// Starts as the game does; or starts the persistent services and opens `scene` on its default parameters.
    void Open(const std::string& scene = "");

    /// Runs the frames of that much real time, or fewer when the game quits. Once the game has refused to go on
    /// (see `Refusal`), these throw its reason.
    void Step(double seconds);
    void RunFrame();
    bool HasQuit() const { return engine.IsQuitRequested(); }

    /// Presses and releases the topmost widget that would take a press and whose path is `name` or ends with "/name".
    void Click(std::string_view name);
    /// Runs frames until such a widget would take a press, for at most `seconds` of real time, and answers how long
    /// that took: 0 when it already would.
    double WaitUntilPressable(std::string_view name, double seconds);
    void Tap(Vec2 point);
    void Swipe(Vec2 from, Vec2 to);
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Key(const std::string& name);
    /// Turns the mouse wheel with the pointer at `point`; away from the player is positive.
    void Wheel(Vec2 point, float notches);
    /// Replaces the open text entry's text and confirms it.
    void Type(std::string_view text);

    /// A life-cycle message from the activity, such as "onStop".
    void SendLifecycle(std::string_view message);
    void SetFocus(bool focused);

    /// What a player could see or press now, with its points as screen fractions.
    static InterfaceView Look();
    static bool PathMatches(std::string_view path, std::string_view name);

    /// Runs and draws that many frames.
    Profile Measure(int frames);
    /// Times the frames that `play` runs, and draws every `drawEvery`th of them; none when that is 0.
    Profile Measure(const std::function<void()>& play, int drawEvery);

private:
    /// The point of the topmost widget that would take a press and whose path is or ends with `name`.
    static std::optional<Vec2> PressPoint(std::string_view name);

    struct Recording {
        int drawEvery;
        std::vector<double> simulation = {}, drawing = {};
        FrameStats largestFrame = {};
    };

    void RecordFrame();
    void Touch(FingerEvent::Phase phase, Vec2 point);

    Engine engine;
    std::optional<Vec2> finger; ///< Where it is while it is down.
    std::optional<Recording> recording;
};

} // namespace Zembra::Korvan
