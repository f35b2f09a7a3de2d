#pragma once

#include "host/render/Image.h"

#include <memory>

struct SDL_Window;

namespace Zembra::inline Host {

class Device;

struct WindowOptions {
    std::string title = "Korvan";
    int width = 1280; ///< In the desktop's points, which may be several pixels each.
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false; ///< Shows nothing and needs no display.
};

/// A resizable window and the graphics device behind it. There is one at a time; its owner pumps SDL's events.
class Window {
public:
    /// Throws `std::runtime_error`, with a line for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The open window; else an offscreen one, opened now and closed when the engine shuts down.
    static Window& Current();

    /// Its size in pixels, for `Screen::Resize`.
    glm::ivec2 PixelSize() const;
    /// A position as SDL's mouse events give it, in interface units.
    Vec2 ToScreen(Vec2 windowPoint) const;

    /// Moves the window, and shrinks it where it must, so that it and its frame lie within the display's usable area.
    /// Its owner calls this after each round of events. It acts only when the window manager has just framed the
    /// window, or the usable area of the window's display has changed, so that a window the player moved or sized is
    /// left as it is.
    void KeepOnDisplay();

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetIcon(const Image& icon);

    /// Shows the frame that was drawn last, waiting for the display's refresh where the system can. The window itself
    /// comes into sight with the first.
    void Present();

    Device& GetDevice() { return *device; }

private:
    void Open(const WindowOptions& options);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Device> device;
    // What `KeepOnDisplay` saw last.
    glm::ivec4 framedBy{0};
    glm::ivec4 usableArea{0};
    int shownOn = -1; ///< The display.
    bool isShown = false;
};

} // namespace Zembra::inline Host
