#pragma once

#include "host/ui/Geometry.h"

#include <vector>

namespace Zembra::inline Host {

class Button;
class Camera;
class HitArea;
class Panel;
class Placer;
class ScrollPanel;
class Widget;

/// Where and how an area shows on the screen at this moment.
struct Placement {
    Affine toScreen; ///< From its object's space.
    Rect clip;
    Color tint = Colors::white; ///< What panels and buttons add to its own colour.
    const Camera* camera = nullptr;
    int panelDepth = 0;
    int depth = 0;
};

template <class T>
struct Placed : Placement {
    T* area;
    Rect visible; ///< The part of the screen that it covers.
};

/// The trees that hold elements, flattened, so that a frame need not search them. It is made anew only when an
/// element is made, destroyed or moved to another parent. Hold nothing of it while game code runs.
class Outline {
public:
    static const Outline& Current();
    static void Invalidate();
    /// Changes whenever the outline does.
    static unsigned Version();

    /// Parents first; live or not.
    const std::vector<Placer*>& Placers() const { return placers; }
    const std::vector<ScrollPanel*>& ScrollPanels() const { return scrollPanels; }

    /// Those that are live, on the screen and not in a transparent panel, back to front.
    std::vector<Placed<Widget>> Widgets() const;
    std::vector<Placed<HitArea>> HitAreas() const;

private:
    /// An object in the order of the tree, with what it carries.
    struct Node {
        const SceneObject* object;
        std::size_t end = 0; ///< The index after its last descendant.
        Ref<Camera> camera = {};
        const Panel* panel = nullptr;
        const Button* button = nullptr;
        std::vector<Widget*> widgets = {};
        std::vector<HitArea*> hitAreas = {};
    };
    struct Inherited;

    void Add(const SceneObject& object);
    template <class T>
    std::vector<Placed<T>> Survey(std::vector<T*> Node::*kind) const;
    template <class Visit>
    void Walk(std::size_t first, std::size_t end, const Inherited& above, Visit& visit) const;

    unsigned version = 0;
    std::vector<Node> nodes;
    std::vector<Placer*> placers;
    std::vector<ScrollPanel*> scrollPanels;
};

} // namespace Zembra::inline Host
