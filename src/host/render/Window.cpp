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

/// A window that the display's usable area cannot hold is made to fit, in the middle of it, and the log says so.
void FitUsableArea(SDL_Window* window, glm::ivec2 asked) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const glm::ivec2 room{usable.w - left - right, usable.h - top - bottom};
    const glm::ivec2 fitted = glm::max(glm::min(asked, room), smallestSize);
    if (fitted == asked) return;

    SDL_SetWindowSize(window, fitted.x, fitted.y);
    SDL_SetWindowPosition(window, usable.x + left + (room.x - fitted.x) / 2, usable.y + top + (room.y - fitted.y) / 2);
    HostLog::Write(fmt::format("The window is {}x{} in place of {}x{}, to fit the display's usable area of {}x{}",
                               fitted.x, fitted.y, asked.x, asked.y, usable.w, usable.h));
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
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    if (!options.offscreen && !options.fullscreen) FitUsableArea(window, {options.width, options.height});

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
