/*
 * Draws a frame: first the cameras with a target texture, then those on the screen, and the
 * overlay canvas last. The constructor of `Frame` runs the whole sequence, so making a temporary
 * draws the frame. Screen cameras draw to `current`, which is either the multisampled surface or
 * `plain`; `Resolve` copies the first to the second and switches over for the rest of the frame. A
 * target is left as it is while its camera's sight matches the one last drawn.
 */
#include "host/render/Renderer.h"

#include "host/animation/ClipPlayer.h"
#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/render/Window.h"
#include "host/render/detail/Device.h"

#include <algorithm>
#include <cstring>

namespace Zembra::inline Host {
namespace {

constexpr int antiAliasingSamples = 4;

/// Each value must consist of floats alone.
template <class... Values>
void AppendFloats(std::vector<float>& list, const Values&... values) {
    const auto append = [&](const auto& value) {
        const std::size_t count = sizeof value / sizeof(float);
        list.resize(list.size() + count);
        std::memcpy(&list[list.size() - count], &value, sizeof value);
    };
    (append(values), ...);
}

/// Lists are in the camera's space, so a rig that moves as a whole differs by rounding alone.
bool LookAlike(const Device::Sight& one, const Device::Sight& other) {
    // Only floats get this tolerance. Versions and counts must match exactly, and lists of
    // different lengths never look alike.
    constexpr float rounding = 1e-3f;
    return one.exact == other.exact && std::ranges::equal(one.approximate, other.approximate,
                                                          [](float a, float b) { return std::abs(a - b) <= rounding; });
}

/// Draws one frame.
class Frame {
public:
    Frame(Device& frameDevice, bool antiAliased, Color backdrop)
        : device(frameDevice), plain(Fit(device.frame, {Screen::PixelWidth(), Screen::PixelHeight()})),
          current(antiAliased ? &Fit(device.sampledFrame, plain.Size(), antiAliasingSamples) : &plain) {
        device.BeginFrame();
        ClipPlayer::PoseAllPutOff();
        std::vector<Ref<Camera>> cameras = Camera::All();
        // Targets come first, so that a screen camera that shows one gets this frame's picture.
        for (const Ref<Camera>& camera : cameras) {
            if (camera->target) DrawToTarget(*camera);
        }
        std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });

        // Cameras below one that clears the whole screen would be drawn in vain.
        const auto covering = std::ranges::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
        if (covering != cameras.rend()) {
            // `base() - 1` points at the covering camera itself, which stays and does its own
            // clearing. Of A, B and C with B covering, B and C remain.
            cameras.erase(cameras.begin(), covering.base() - 1);
        } else {
            current->Bind();
            Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, backdrop);
        }
        for (const Ref<Camera>& camera : cameras) DrawToScreen(*camera);

        // The overlay goes onto `plain`, so the samples have to be copied there before it.
        Resolve();
        Canvas overlay;
        Scoped<CanvasPainters>().overlay(overlay);
        device.Draw(overlay, plain, plain.Whole());
    }

private:
    static bool CoversScreen(const Ref<Camera>& camera) {
        return camera->clear == Camera::Clear::Color && camera->viewport == Rect{0, 0, 1, 1};
    }

    static void Clear(GLbitfield buffers, Color color) {
        // The surface holds colors multiplied by their alpha: white at alpha 0.5 clears to 0.5 in
        // all four channels.
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(buffers);
    }

    static PixelRect Enter(const Surface& surface, const Camera& camera) {
        const PixelRect area = PixelRect::Of(camera.viewport, surface.Size());
        surface.Bind();
        area.SetAsViewport();
        // `glClear` heeds the scissor but not the viewport, so without this a camera would clear
        // beyond its own area.
        area.SetAsScissor();
        return area;
    }

    static void ClearFor(const Camera& camera) {
        if (camera.clear == Camera::Clear::Nothing) return;
        Clear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0),
              camera.background);
    }

    // Gathers what the picture depends on, for `LookAlike` to compare. Anything new that changes
    // how a call is drawn has to be added here, or targets will keep an outdated picture.
    Device::Sight SightOf(const Camera& camera, const DrawList& list) {
        Device::Sight sight;
        AppendFloats(sight.approximate, camera.ProjectionMatrix(), camera.background, camera.viewport);
        for (const DrawList::Rows& matrix : list.Matrices()) AppendFloats(sight.approximate, matrix);
        for (const auto& [position, uv, color] : list.LooseVertices()) {
            AppendFloats(sight.approximate, position, uv, color.ToColor());
        }
        for (const DrawList::Call& call : list.Calls()) {
            const Material& material = *call.material;
            // Versions stand for the contents of meshes and textures, with 0 where there is none.
            sight.exact.insert(sight.exact.end(),
                               {call.mesh ? device.Bind(*call.mesh).Version() : 0, call.first, call.count,
                                material.mainTexture ? device.Bind(*material.mainTexture).Version() : 0,
                                static_cast<std::uint64_t>(material.blend), material.doubleSided});
            AppendFloats(sight.approximate, material.color, material.textureScale, material.textureOffset);
            if (material.shader == Material::Shader::Lit) {
                const Lighting lighting(camera, call.layer);
                AppendFloats(sight.approximate, material.shininess, material.specular, material.rim, lighting.sky,
                             lighting.ground, lighting.rim, lighting.up, lighting.places, lighting.colors);
            }
        }
        return sight;
    }

    void DrawToTarget(const Camera& camera) {
        const DrawList list(camera);
        device.DecodeAhead(list);
        Device::Sight sight = SightOf(camera, list);
        Device::Sight& last = device.lastSights[*camera.target];
        // On a target's first time the stored sight is empty, while a new one holds at least the
        // projection, so the target gets drawn.
        if (LookAlike(sight, last)) return;
        // Replaced only when the target is drawn. Slow drift is thus measured against the picture
        // in the texture and cannot slip by in small steps.
        last = std::move(sight);

        GpuTexture& texture = device.Bind(*camera.target);
        const Surface surface = texture.OpenSurface();
        surface.Bind();
        Clear(GL_DEPTH_BUFFER_BIT, {});
        Enter(surface, camera);
        ClearFor(camera);
        device.Upload(list);
        device.Draw(list, list.Calls(), camera);
        texture.Drawn(*camera.target);
    }

    void DrawToScreen(const Camera& camera) {
        const DrawList list(camera);
        device.DecodeAhead(list);
        const std::span calls = list.Calls();
        // The split relies on calls in rising sort order: from the first one that reaches
        // `overCanvas`, all are drawn after the canvas.
        const auto overCanvas = std::ranges::find_if(
            calls, [](const DrawList::Call& call) { return call.sortOrder >= Drawable::overCanvas; });
        Canvas canvas;
        Scoped<CanvasPainters>().camera(camera, canvas);

        const PixelRect area = Enter(*current, camera);
        // A viewport without pixels has nothing to clear, draw or blur.
        if (area.Size().x == 0 || area.Size().y == 0) return;
        ClearFor(camera);
        device.Upload(list);
        device.Draw(list, {calls.begin(), overCanvas}, camera);
        device.Draw(canvas, *current, area);
        // The canvas may have left another viewport or scissor behind.
        Enter(*current, camera);
        device.Draw(list, {overCanvas, calls.end()}, camera);

        const Ref<BlurEffect> blur = camera.GetComponent<BlurEffect>();
        if (blur && blur->IsLive() && blur->iterations > 0) {
            // The blur works on `plain`, so anti-aliasing ends here, and cameras after this one
            // draw without it.
            Resolve();
            device.Blur(plain, area, *blur);
        }
    }

    /// Ends anti-aliasing for this frame.
    void Resolve() {
        // Already done, or never anti-aliased: a second call in a frame changes nothing.
        if (current == &plain) return;
        current->CopyTo(&plain, plain.Whole(), plain.Whole());
        current = &plain;
        plain.Bind();
        // Nothing has cleared this depth buffer in the current frame yet, and later cameras may
        // test against it.
        Clear(GL_DEPTH_BUFFER_BIT, {});
    }

    Device& device;
    // Has to stay above `current`, whose initializer uses its size.
    const Surface& plain;
    const Surface* current;
};

} // namespace

FrameStats Renderer::DrawFrame() {
    Device& device = Window::Current().GetDevice();
    Frame(device, !device.IsSoftware(), Colors::black);
    return device.stats;
}

void Renderer::Finish() {
    glFinish();
}

Image Renderer::Capture(Backdrop backdrop) {
    Device& device = Window::Current().GetDevice();
    Frame(device, true, backdrop == Backdrop::Black ? Colors::black : Colors::clear);
    // `plain` is the surface kept in `device.frame`, and by now it holds the finished picture.
    Image image = device.frame->Read();
    for (Pixel& pixel : image.pixels) {
        if (backdrop == Backdrop::Black) {
            pixel.a = 255;
        } else if (const Color color = pixel.ToColor(); pixel != Pixel()) {
            // Added light has no alpha of its own.
            const float alpha = std::max({color.r, color.g, color.b, color.a});
            // Dividing undoes the multiplied alpha: (0.5, 0, 0, 0.5) becomes (1, 0, 0, 0.5). Added
            // light such as (0.2, 0.1, 0, 0) takes its brightest channel as alpha and becomes (1,
            // 0.5, 0, 0.2).
            pixel = Pixel::Of({color.r / alpha, color.g / alpha, color.b / alpha, alpha});
        }
    }
    return image;
}

void Renderer::Screenshot(const std::string& file) {
    Capture().SavePng(file);
}

} // namespace Zembra::inline Host
