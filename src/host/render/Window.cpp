#include "host/render/Window.h"

#include "host/core/Heap.h"
#include "host/core/Log.h"
#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/render/detail/Device.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <utility>

namespace Zembra::inline Host {
namespace {

constexpr glm::ivec2 smallestSize{400, 240};

Window* openWindow = nullptr;

struct OffscreenWindow : Window {
    OffscreenWindow() : Window({.width = smallestSize.x, .height = smallestSize.y, .offscreen = true}) {}
};

[[noreturn]] void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Left to itself, SDL would fall back on a driver that shows nothing; and Wayland complains without its folder.
const char* DriversThatShow() {
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// The window manager's frame around a window, in points: top, left, bottom, right.
using Borders = glm::ivec4;

Borders BordersOf(SDL_Window* window) {
    Borders borders{0};
    if (SDL_GetWindowBordersSize(window, &borders[0], &borders[1], &borders[2], &borders[3]) != 0) return Borders{0};
    return borders;
}

/// The largest size up to `asked` that leaves room in `usable` for the frame, and the place nearest to `wished`
/// where the window and its frame lie within `usable`.
SDL_Rect Fit(const SDL_Rect& usable, glm::ivec2 asked, glm::ivec2 wished, Borders borders) {
    const glm::ivec2 low{usable.x + borders[1], usable.y + borders[0]};
    const glm::ivec2 room{usable.w - borders[1] - borders[3], usable.h - borders[0] - borders[2]};
    const glm::ivec2 size = glm::max(glm::min(asked, room), smallestSize);
    const glm::ivec2 place = glm::clamp(wished, low, glm::max(low + room - size, low));
    return {place.x, place.y, size.x, size.y};
}

void LogFitted(glm::ivec2 fitted, glm::ivec2 asked, const SDL_Rect& usable) {
    if (fitted == asked) return;
    HostLog::Write(fmt::format("The window is {}x{} in place of {}x{}, to fit the display's usable area of {}x{}",
                               fitted.x, fitted.y, asked.x, asked.y, usable.w, usable.h));
}

/// Where a new window goes: the middle of the first display's usable area, and no larger than that. It is made so from
/// the start, full screen or not, for a window manager takes a window's first size and place for its own. One that
/// restores a window maximised or on the full screen ignores later changes, and would give back the first ones.
SDL_Rect PlaceNewWindow(glm::ivec2 asked) {
    constexpr int firstDisplay = 0; // Where SDL centres a window.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(firstDisplay, &usable) != 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, asked.x, asked.y};
    }
    const glm::ivec2 middle = glm::ivec2(usable.x, usable.y) + (glm::ivec2(usable.w, usable.h) - asked) / 2;
    const SDL_Rect placed = Fit(usable, asked, middle, Borders{0});
    LogFitted({placed.w, placed.h}, asked, usable);
    return placed;
}

} // namespace

Window::Window(const WindowOptions& options) {
    if (openWindow) throw std::logic_error("a window is open already");
    WarmHeap();
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    openWindow = this;
}

Window::~Window() {
    Close();
    openWindow = nullptr;
}

Window& Window::Current() {
    return openWindow ? *openWindow : Scoped<OffscreenWindow>();
}

void Window::Open(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversThatShow(), SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Out of sight until its first picture: the start takes a moment, and an empty window would show the desktop's
    // own black in the meantime.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 asked{options.width, options.height};
    const SDL_Rect placed = options.offscreen
                                ? SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, asked.x, asked.y}
                                : PlaceNewWindow(asked);
    window = SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.w, placed.h, flags);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);

    context = SDL_GL_CreateContext(window);
    if (!context) ThrowSdlError("the graphics driver has no OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
    device = std::make_unique<Device>();
}

void Window::Close() {
    device.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vec2 share = windowPoint / Vec2(size);
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void Window::KeepOnDisplay() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & SDL_WINDOW_MINIMIZED) return;
    // The window manager places a window that fills the screen or its work area; on the way back its frame is new.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) {
        framedBy = Borders{0};
        return;
    }
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    const Borders borders = BordersOf(window);
    const bool isFramedAnew = borders != std::exchange(framedBy, borders);
    // A window that the player takes to another display is not pulled into it; one whose display shrinks is.
    const glm::ivec4 area{usable.x, usable.y, usable.w, usable.h};
    const bool hasAreaChanged = area != std::exchange(usableArea, area);
    const bool isOnSameDisplay = display == std::exchange(shownOn, display);
    if (!isFramedAnew && !(hasAreaChanged && isOnSameDisplay)) return;

    glm::ivec2 size, place;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_GetWindowPosition(window, &place.x, &place.y);
    const SDL_Rect fitted = Fit(usable, size, place, borders);
    if (glm::ivec2(fitted.w, fitted.h) != size) SDL_SetWindowSize(window, fitted.w, fitted.h);
    if (glm::ivec2(fitted.x, fitted.y) != place) SDL_SetWindowPosition(window, fitted.x, fitted.y);
    LogFitted({fitted.w, fitted.h}, size, usable);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(const Image& icon) {
    Image fromTop = icon;
    fromTop.FlipRows();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(fromTop.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    if (!std::exchange(isShown, true)) SDL_ShowWindow(window);
    if (device->frame) device->frame->CopyTo(nullptr, device->frame->Whole(), {{0, 0}, PixelSize()});
    SDL_GL_SwapWindow(window);
}

} // namespace Zembra::inline Host
