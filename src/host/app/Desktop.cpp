/*
 * Runs the engine in an SDL window. `Run` sets up the window, the engine and the sound, calls
 * `begin`, then repeats one round until a quit is requested: sleep until the frame is due, pump
 * the events, run the frame. `EventPump` passes input on to `Input`, and focus and quitting to the
 * engine. A refusal found after the loop is thrown like a failed start, and `RunOnDesktop` shows
 * either in a box before it throws it on.
 */
#include "host/app/Desktop.h"

#include "host/activity/Activity.h"
#include "host/audio/SoundDevice.h"
#include "host/core/Refusal.h"
#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/prefs/Prefs.h"
#include "host/render/Renderer.h"
#include "host/render/Texture.h"
#include "host/ui/TextEntry.h"

#include <SDL.h>

#include <cctype>
#include <iostream>
#include <thread>

namespace Zembra::inline Host {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = FingerEvent::Phase;

constexpr std::chrono::nanoseconds shortestFrame(1'000'000'000 / 60);
/// The mouse's number as a finger; the system numbers real fingers from 0.
constexpr int mouseFinger = -1;

void SendLifecycle(std::initializer_list<std::string_view> messages) {
    for (const std::string_view message : messages) Activity::Send(Activity::lifecycleMessage, message);
}

/// Turns the window system's events into the engine's input.
class EventPump {
public:
    EventPump(Engine& running, Window& shown) : engine(running), window(shown) {}

    void Pump() {
        // On a touch screen this also shows and hides the keyboard.
        const bool typing = TextEntry::Current() != nullptr;
        // Called only on a change, as this is checked in each round.
        if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
        for (SDL_Event event; SDL_PollEvent(&event);) Hear(event);
        window.KeepOnDisplay();
        // Comes after the events, which may have resized the window, so that the frame that
        // follows works with the new size.
        Screen::Resize(window.PixelSize().x, window.PixelSize().y);
    }

    bool IsMinimised() const { return minimised; }

private:
    void Hear(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return engine.RequestQuit();
        case SDL_WINDOWEVENT: return HearWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HearKey(event.key);
        case SDL_TEXTINPUT: return Input::Feed(KeyEvent{KeyEvent::Kind::Text, event.text.text});
        case SDL_FINGERDOWN: return HearFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return HearFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP: return HearFinger(Phase::Up, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return HearMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button);
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag: without the left button held, no finger is down that
            // could move.
            if (event.motion.state & SDL_BUTTON_LMASK) HearMouse(Phase::Move, event.motion);
            return;
        case SDL_MOUSEWHEEL: return HearWheel(event.wheel);
        }
    }

    void HearWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        }
    }

    void SetMinimised(bool value) {
        // Maximising a window that is already on display also leads here, and must not send
        // "onStart" a second time.
        if (std::exchange(minimised, value) == value) return;
        Scoped<SoundDevice>().SetMuted(minimised);
        minimised ? SendLifecycle({"onPause", "onStop"}) : SendLifecycle({"onStart", "onResume"});
        Prefs::Commit(); // No frame will do it while the window is out of sight.
    }

    void HearKey(const SDL_KeyboardEvent& event) {
        using Kind = KeyEvent::Kind;
        const Kind kind = event.type == SDL_KEYUP ? Kind::Up : (event.repeat ? Kind::Repeat : Kind::Down);
        if (event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT)) {
            // Holding the keys switches once. Repeats and the release are dropped as well while
            // Alt is down, so they do not reach the game as Return.
            if (kind == Kind::Down) window.SetFullscreen(!window.IsFullscreen());
            return;
        }
        Input::Feed(KeyEvent{kind, SDL_GetKeyName(event.keysym.sym)});
    }

    static void HearFinger(Phase phase, const SDL_TouchFingerEvent& event) {
        // Trackpads report fingers as well, but not as places in the window; only a touch screen
        // does.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fractions of the window from its top left, while the screen's y goes up from
        // the bottom: (0.25, 0.1) on 1000x500 becomes (250, 450). Timestamps turn from
        // milliseconds into seconds.
        const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
        Input::Feed({phase, static_cast<int>(event.fingerId), position, event.timestamp / 1000.0});
    }

    template <class MouseEvent>
    void HearMouse(Phase phase, const MouseEvent& event) const {
        if (event.which == SDL_TOUCH_MOUSEID) return; // The echo of a finger.
        Input::Feed({phase, mouseFinger, window.ToScreen(Vec2(event.x, event.y)), event.timestamp / 1000.0});
    }

    void HearWheel(const SDL_MouseWheelEvent& event) const {
        if (event.which == SDL_TOUCH_MOUSEID) return;
        // A system set to reversed scrolling flips the sign; this undoes it, so that a turn of the
        // wheel means the same everywhere.
        const float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
        Input::Feed(WheelEvent{window.ToScreen(Vec2(event.mouseX, event.mouseY)), notches});
    }

    Engine& engine;
    Window& window;
    bool minimised = false;
};

/// A player who started the game from the desktop's menu has no terminal to read a refusal on.
void ShowInBox(const std::string& text) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool isSeen = !driver || (std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy");
    if (!isSeen || text.empty()) return;
    // Standard error's line goes on from the program's name; the box's stands alone.
    std::string sentence = text;
    // `toupper` is undefined for a negative `char`, as bytes beyond ASCII can be, hence the cast.
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.ends_with('.')) sentence += '.';
    // The refusal's own line still follows on standard error; this one says why there is no box beside it.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvan", sentence.c_str(), nullptr) != 0)
        std::cerr << "korvan: the message box could not be shown: " << SDL_GetError() << '\n';
}

void Run(EngineOptions engineOptions, const WindowOptions& windowOptions, const std::function<void()>& begin) {
    // Made first, because the engine's options take its size in pixels. Locals are destroyed in
    // reverse, so the engine is gone before its window.
    Window window(windowOptions);
    engineOptions.pixelWidth = window.PixelSize().x;
    engineOptions.pixelHeight = window.PixelSize().y;
    Engine engine(engineOptions);
    if (const auto icon = Resources::Load<Texture>("Textures/icon")) window.SetIcon(icon->Pixels());
    Scoped<SoundDevice>().Open();
    begin();

    EventPump pump(engine, window);
    const auto draw = [&window] {
        Renderer::DrawFrame();
        window.Present();
    };
    // If a frame due at 0 ms ends at 100, the next is due at max(16.7, 83.3) = 83.3 and starts at
    // once. If that one ends at 102, the next is due at 100 and also starts at once; the one after
    // waits for 116.7. The other missed frames are dropped, not run in a burst.
    for (Clock::time_point last = Clock::now(), due = last; !engine.IsQuitRequested();) {
        // A late frame is made up for by the next at most, so that the display's own rhythm is not fought.
        due = std::max(due + shortestFrame, Clock::now() - shortestFrame);
        std::this_thread::sleep_until(due);
        pump.Pump();
        const Clock::time_point now = Clock::now();
        // `last` moves on even while the window is minimised, so the first frame after its return
        // gets the time of one round, not of the whole absence.
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
        if (!pump.IsMinimised()) engine.RunFrame(elapsed.count(), draw);
    }
    // Reached once the game has quit; without a reason this is a normal end.
    if (const std::optional<std::string> reason = Refusal::Reason()) throw std::runtime_error(*reason);
}

} // namespace

void RunOnDesktop(EngineOptions engineOptions, const WindowOptions& windowOptions, const std::function<void()>& begin) {
    try {
        Run(std::move(engineOptions), windowOptions, begin);
    } catch (const std::exception& error) {
        // `Run` has been unwound by now, so the game's window is closed before the box appears.
        ShowInBox(error.what());
        throw;
    }
}

} // namespace Zembra::inline Host
