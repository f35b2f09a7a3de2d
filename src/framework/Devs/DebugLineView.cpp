/*
 * Collects the debug lines of one frame in the scene's current view and draws each as a thin quad
 * turned towards the viewer.
 */
#include "framework/Devs/DebugLineView.h"

#include "host/render/DrawList.h"
#include "host/time/Time.h"

namespace Zembra::inline Devs {
namespace {

const Registered<DebugLineView> registered;

constexpr float halfWidth = 0.005f;

} // namespace

void DebugLineView::OnCreate() {
    current = this;
}

void DebugLineView::Add(const Line& line) {
    if (!current) return;
    // The first line of a new frame drops the older ones; later lines of that frame join it.
    if (std::exchange(current->frame, Time::FrameCount()) != Time::FrameCount()) current->lines.clear();
    current->lines.push_back(line);
}

void DebugLineView::Draw(DrawList& list) const {
    // Nothing clears the list in a frame without lines, so this check hides the old ones.
    if (frame != Time::FrameCount()) return;
    for (const auto& [start, end, color] : lines) {
        const Vec3 side = Normalized(glm::cross(end - start, list.ToViewer(start))) * halfWidth;
        const auto corner = [pixel = Pixel::Of(color)](Vec3 at) { return LooseVertex{at, Vec2(0), pixel}; };
        list.AddQuad(material, {corner(start - side), corner(start + side), corner(end + side), corner(end - side)});
    }
}

} // namespace Zembra::inline Devs
