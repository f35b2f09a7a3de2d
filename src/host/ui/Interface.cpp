/*
 * Drives the interface through a frame: input first, then layout, then painting. Input, layout and
 * inspection all work from the current outline, whose lists run from the back to the front.
 * Fingers go to the press router, while the wheel and the keys are resolved here by the same hit
 * test, so a key reaches a button only where a finger could. Painting hangs on the canvas hooks
 * set by Install, with the widgets listed once per frame and shared by all cameras.
 */
#include "host/ui/Interface.h"

#include "host/core/Scoped.h"
#include "host/render/Canvas.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/Anchor.h"
#include "host/ui/DebugGui.h"
#include "host/ui/Label.h"
#include "host/ui/Overlays.h"
#include "host/ui/Pages.h"
#include "host/ui/Painter.h"
#include "host/ui/PressRouter.h"
#include "host/ui/Sprite.h"

#include <ranges>

namespace Zembra::inline Host::Interface {
namespace {

/// Grids place what stretches have sized, and a container may come later in the tree than what it holds.
constexpr int mostLayoutPasses = 3;

using HitAreas = std::vector<Placed<HitArea>>;

HitArea* Topmost(const HitAreas& areas, Vec2 point) {
    for (const Placed<HitArea>& each : areas | std::views::reverse) {
        // The cheap test on the visible part comes first and leaves out what is clipped. The
        // second maps the point back into the area's own space, so turned or scaled areas are
        // tested exactly.
        if (each.visible.Contains(point) && each.area->LocalRect().Contains(each.toScreen.Inverse()(point))) {
            return each.area;
        }
    }
    return nullptr;
}

/// Tries the middle first.
std::optional<Vec2> PressPoint(const HitAreas& areas, const Placed<HitArea>& wanted) {
    // Seven shares on each axis make 49 points. A partly covered area counts as reachable as soon
    // as one of them hits it and nothing above it.
    constexpr std::array shares{0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 point = PointIn(wanted.visible, {x, y});
            if (Topmost(areas, point) == wanted.area) return point;
        }
    }
    return std::nullopt;
}

/// The back key does what a click on the topmost close or back button would do, and nothing else then hears it.
void PressBackButton() {
    if (!Input::KeyWentDown(Input::backKey) || SceneLoader::IsLoading()) return;
    const HitAreas areas = Outline::Current().HitAreas();
    HitArea* chosen = nullptr;
    for (const Placed<HitArea>& each : areas) {
        // BackKey's order ranks them, Close above Back, and >= lets the later and so higher area
        // win a tie. From Back, Close, Back the Close is chosen; from Back, Back the second.
        const bool outranks = !chosen || each.area->backKey >= chosen->backKey;
        if (each.area->backKey != HitArea::BackKey::None && outranks && PressPoint(areas, each)) chosen = each.area;
    }
    if (!chosen) return;
    // Swallowed before the click, so that handlers run by the click no longer find the key.
    Input::SwallowKey(Input::backKey);
    chosen->clicked();
}

/// A button's key clicks it where a finger could, and so only while the button shows, is enabled and is uncovered.
void PressKeyedButtons() {
    const auto isRelease = [](const KeyEvent& event) { return event.kind == KeyEvent::Kind::Up; };
    // Most frames have no key release, and leaving here spares them the search through all areas.
    if (std::ranges::none_of(Input::Keys(), isRelease) || SceneLoader::IsLoading()) return;
    const HitAreas areas = Outline::Current().HitAreas();
    // All are chosen before the first click, so each is judged by the interface as it was when the
    // key came up. References are kept because a click may destroy a later area.
    std::vector<Ref<HitArea>> chosen;
    for (const Placed<HitArea>& each : areas) {
        const std::string& key = each.area->key;
        if (!key.empty() && Input::KeyWentUp(key) && PressPoint(areas, each)) chosen.emplace_back(each.area);
    }
    // A click may hide or destroy what the others would have clicked.
    for (const Ref<HitArea>& area : chosen) {
        if (area && area->IsLive()) area->clicked();
    }
}

/// The wheel scrolls the list under the pointer, or tells the nearest hit area that hears it, such as a carousel's.
void TurnWheel(const WheelEvent& event) {
    if (SceneLoader::IsLoading()) return;
    const Ref<HitArea> area = HitAt(event.position);
    if (!area) return;
    // Any scroll panel above the area takes the turn, even when a nearer hit area listens to the
    // wheel.
    if (const Ref<ScrollPanel> panel = area->Owner().GetComponentInParents<ScrollPanel>())
        return panel->Wheel(event.notches);
    Ref<HitArea> hearer = area;
    while (hearer && hearer->wheeled.IsEmpty()) {
        // Going on from the parent keeps the search from finding the same area again; at the root
        // the hearer becomes null and the loop ends.
        const Ref<SceneObject> parent = hearer->Owner().Parent();
        hearer = parent ? parent->GetComponentInParents<HitArea>() : nullptr;
    }
    if (hearer) hearer->wheeled(event.notches);
}

/// Paints each camera's widgets in its turn, from one survey for the frame.
class FramePainter {
public:
    void PaintCamera(const Camera* camera, Canvas& canvas) {
        // Whoever paints first in a frame tidies the pages and then takes the list, so the list
        // already reflects the tidying.
        if (!widgets) {
            Scoped<Pages>().Tidy();
            widgets = Outline::Current().Widgets();
        }
        Painter painter(canvas);
        for (const Placed<Widget>& each : *widgets) {
            // Skipping keeps the list's order within each camera. A null camera selects the
            // widgets that belong to none.
            if (each.camera != camera) continue;
            painter.SetPlacement(each);
            each.area->Paint(painter);
        }
    }

    void PaintLast(Canvas& canvas) {
        Guard("interface", [&] { PaintCamera(nullptr, canvas); });
        // Dropped after the overlay pass, which ends the frame, so that the next frame lists its
        // widgets anew. The debug views and overlays that follow do not use the list and lie on
        // top of it.
        widgets.reset();
        Painter painter(canvas);
        DebugGui::Paint(painter);
        Overlays::Paint(painter);
    }

private:
    // Empty between frames; filled by the first PaintCamera of a frame.
    std::optional<std::vector<Placed<Widget>>> widgets;
};

} // namespace

void Install() {
    CanvasPainters& painters = Scoped<CanvasPainters>();
    // The painter is looked up on each call and not captured.
    painters.camera.Add(
        [](const Camera& camera, Canvas& canvas) { Scoped<FramePainter>().PaintCamera(&camera, canvas); });
    painters.overlay.Add([](Canvas& canvas) { Scoped<FramePainter>().PaintLast(canvas); });
}

Ref<HitArea> HitAt(Vec2 point) {
    return Topmost(Outline::Current().HitAreas(), point);
}

InterfaceView Look() {
    InterfaceView view;
    for (const Placed<Widget>& each : Outline::Current().Widgets()) {
        if (const auto* label = dynamic_cast<const Label*>(each.area); label && !label->text.empty()) {
            view.labels.push_back({label->Owner().Path(), label->text});
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(each.area); sprite && sprite->HasSprite()) {
            view.sprites.push_back({sprite->Owner().Path(), sprite->SpriteName(), Clamp01(sprite->fillAmount)});
        }
    }
    for (std::string& text : Overlays::Texts()) view.labels.push_back({"overlay", std::move(text)});
    // While an overlay is modal or a scene loads, presses do not reach the buttons, so the view
    // lists none.
    if (Overlays::IsModal() || SceneLoader::IsLoading()) return view;

    const HitAreas areas = Outline::Current().HitAreas();
    for (const Placed<HitArea>& each : areas) {
        // A button is listed with a point at which the hit test really finds it, which may lie off
        // its middle when that is covered.
        if (const std::optional<Vec2> point = PressPoint(areas, each))
            view.buttons.push_back({each.area->Owner().Path(), *point});
    }
    return view;
}

void HandleInput() {
    Input::BeginFrame();
    DebugGui::BeginFrame();
    PressRouter& router = Scoped<PressRouter>();
    // Read before Step, so an overlay that was modal when the frame began keeps this frame's input
    // even if Step closes it. Otherwise the press that closes it would also hit what lies behind.
    const bool isTaken = Overlays::IsModal();
    Overlays::Step();
    if (isTaken) {
        // Has to come before the loops below, which read the same input. Cancelling also ends
        // presses that began before the overlay took over.
        Input::Swallow();
        router.CancelAll();
    }
    for (const FingerEvent& event : Input::Fingers()) router.Route(event);
    for (const WheelEvent& event : Input::Wheels()) TurnWheel(event);
    PressBackButton();
    PressKeyedButtons();
}

void LayOut() {
    const Outline& outline = Outline::Current();
    bool changed = true;
    // Stops after the first pass that changes nothing, so a settled layout costs one pass; the
    // limit ends layouts that never settle.
    for (int pass = 0; changed && pass < mostLayoutPasses; ++pass) {
        changed = false;
        // Each live placer is applied in every pass, whatever changed before it. IsLive is asked
        // again each time because a placer can disable itself on applying.
        for (Placer* placer : outline.Placers()) changed |= placer->IsLive() && placer->Apply();
    }
    // Refreshed last, when the placers have put their content in place.
    for (ScrollPanel* panel : outline.ScrollPanels()) {
        if (panel->IsLive()) panel->Refresh();
    }
}

} // namespace Zembra::inline Host::Interface
