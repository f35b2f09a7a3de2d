/*
 * Flattens the object trees that hold elements into one array, and finds from it which widgets and
 * hit areas show, where and in what order. The array is rebuilt when the shared version counter
 * has moved on, while activity, depths, alphas and positions are read anew in each survey. A
 * survey walks the array from parents to children with a state that each object adds to, then
 * sorts what it found from back to front.
 */
#include "host/ui/Outline.h"

#include "host/core/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Roster.h"
#include "host/ui/Anchor.h"
#include "host/ui/HitArea.h"
#include "host/ui/ScrollPanel.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Zembra::inline Host {
namespace {

constexpr float faintestAlpha = 0.004f;

// Starts above the 0 of a fresh outline, so that the first call of Current builds one.
unsigned treeVersion = 1;

Affine WorldToScreen(Vec2 middle) {
    // Puts `middle` at the centre of the screen: on one of 800 by 600, a camera at (100, 50) gives
    // the origin (300, 250).
    return {.origin = Screen::Size() / 2.0f - middle};
}

auto OrderOf(const Placement& placement) {
    // Without a camera the largest float sorts the area after those of cameras. Panel depth counts
    // before the area's own.
    const float cameraDepth = placement.camera ? placement.camera->depth : std::numeric_limits<float>::max();
    return std::tuple(cameraDepth, placement.panelDepth, placement.depth);
}

} // namespace

/// What an object hands down to its children.
struct Outline::Inherited : Placement {
    Affine worldToScreen = WorldToScreen({0, 0});

    /// Takes in one more object; false when nothing on or below it can show.
    bool Enter(const Node& node) {
        if (node.camera) {
            if (!node.camera->IsLive()) return false;
            camera = node.camera.Get();
            worldToScreen = WorldToScreen(node.object->Position());
        }
        toScreen = worldToScreen * Affine::Of(node.object->WorldMatrix());
        // Nested panels add their depths, multiply their alphas and narrow the clip: 0.5 within
        // 0.5 leaves 0.25. A panel that is not live adds nothing, but what is below it can still
        // show.
        if (node.panel && node.panel->IsLive()) {
            panelDepth += node.panel->depth;
            tint.a *= Clamp01(node.panel->alpha);
            if (node.panel->clip) clip = Intersection(clip, toScreen(node.panel->LocalRect()));
        }
        // Depths add up down the tree, so a widget of depth 2 below one of 3 sorts at 5. The first
        // widget speaks for all on its object.
        if (!node.widgets.empty()) depth += node.widgets.front()->depth;
        return tint.a >= faintestAlpha && !IsEmpty(clip) && !toScreen.IsFlat();
    }

    void ShowStateOf(const Button& button) {
        if (!button.IsEnabled()) {
            tint = tint * button.disabledTint;
        } else if (button.IsPressed()) {
            const Affine shrink = Affine::ScaleAbout(toScreen(button.LocalRect().Center()), button.pressedScale);
            tint = tint * button.pressedTint;
            // Children compute their own `toScreen` from this one, so they shrink about the
            // button's centre too.
            worldToScreen = shrink * worldToScreen;
            toScreen = shrink * toScreen;
        }
    }
};

const Outline& Outline::Current() {
    Outline& outline = Scoped<Outline>();
    if (outline.version == treeVersion) return outline;

    outline = {};
    outline.version = treeVersion;
    std::vector<Ref<SceneObject>> roots;
    for (const Element* element : Roster<Element>::All()) {
        const Ref<SceneObject> root = element->Owner().Root();
        if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
    }
    for (const Ref<SceneObject>& root : roots) outline.Add(*root);
    return outline;
}

void Outline::Invalidate() {
    ++treeVersion;
}

unsigned Outline::Version() {
    return treeVersion;
}

void Outline::Add(const SceneObject& object) {
    Node node{.object = &object, .camera = object.GetComponent<Camera>()};
    for (const Ref<Element>& each : object.GetComponents<Element>()) {
        if (auto* placer = dynamic_cast<Placer*>(each.Get())) {
            placers.push_back(placer);
        } else if (auto* widget = dynamic_cast<Widget*>(each.Get())) {
            node.widgets.push_back(widget);
        } else if (auto* hitArea = dynamic_cast<HitArea*>(each.Get())) {
            node.hitAreas.push_back(hitArea);
            if (auto* button = dynamic_cast<Button*>(hitArea)) node.button = button;
        } else if (auto* panel = dynamic_cast<Panel*>(each.Get())) {
            node.panel = panel;
            if (auto* scrollPanel = dynamic_cast<ScrollPanel*>(panel)) scrollPanels.push_back(scrollPanel);
        }
    }
    const bool carriesArea = node.panel || !node.widgets.empty() || !node.hitAreas.empty();
    // An index, because the calls for the children grow `nodes` and may move its contents.
    const std::size_t index = nodes.size();
    nodes.push_back(std::move(node));
    for (const Ref<SceneObject>& child : object.Children()) Add(*child);
    nodes[index].end = nodes.size();

    // Branches without an area are left out: they may be destroyed without the outline hearing of it.
    if (!carriesArea && nodes.size() == index + 1) nodes.pop_back();
}

template <class Visit>
void Outline::Walk(std::size_t first, std::size_t end, const Inherited& above, Visit& visit) const {
    // Steps from sibling to sibling, so a skipped node takes its whole branch with it. With the
    // ends 4, 2, 4 and 4, the walk below node 0 visits 1 and 2, and reaches 3 from within 2.
    for (std::size_t index = first; index < end; index = nodes[index].end) {
        const Node& node = nodes[index];
        if (!node.object->IsActive()) continue;
        // A copy for each object, so that nothing leaks to its siblings. What `visit` changes in
        // it does reach the children.
        Inherited state = above;
        if (!state.Enter(node)) continue;
        visit(node, state);
        Walk(index + 1, node.end, state, visit);
    }
}

template <class T>
std::vector<Placed<T>> Outline::Survey(std::vector<T*> Node::*kind) const {
    std::vector<Placed<T>> found;
    auto collect = [&](const Node& node, Inherited& state) {
        // A pressed button looks smaller, but takes presses as before.
        if (std::is_same_v<T, Widget> && node.button) state.ShowStateOf(*node.button);
        for (T* area : node.*kind) {
            if (!area->IsLive()) continue;
            const Rect visible = Intersection(state.clip, state.toScreen(area->LocalRect()));
            if (!IsEmpty(visible)) found.push_back({state, area, visible});
        }
    };
    Inherited screen;
    screen.clip = RectBetween({0, 0}, Screen::Size());
    Walk(0, nodes.size(), screen, collect);
    // Areas of equal order stay as the tree has them, which puts a parent behind its children.
    std::ranges::stable_sort(found, {}, OrderOf);
    return found;
}

std::vector<Placed<Widget>> Outline::Widgets() const {
    std::vector<Placed<Widget>> widgets = Survey(&Node::widgets);
    // The widget's own colour is judged here and not in Enter, since it does not fade the
    // children.
    std::erase_if(widgets, [](const Placed<Widget>& each) { return each.tint.a * each.area->color.a < faintestAlpha; });
    return widgets;
}

std::vector<Placed<HitArea>> Outline::HitAreas() const {
    return Survey(&Node::hitAreas);
}

} // namespace Zembra::inline Host
