#pragma once

#include "game/UI/Widgets/Gallery/UIGallery.h"

namespace Zembra::Korvan {

/// One page of a carousel, on the root of its row. Positions are shares of the carousel, from its middle.
class AbsUIGalleryItem : public Component {
public:
    /// Called once, when it joins the carousel.
    virtual void Init(Ref<AbsUIGallery> uiGallery) = 0;
    /// Called after each move.
    virtual void Refresh() = 0;

    virtual Vec2 RelativePosition() const = 0;
    virtual void SetRelativePosition(Vec2 position) = 0;
    /// At full scale.
    virtual Vec2 RelativeSize() const = 0;
    virtual void SetRelativeSize(Vec2 size) = 0;
    /// As it is drawn now.
    virtual Vec2 ShownSize() const { return RelativeSize(); }
};

/// Scales a stretch from the size that the layout gave it.
struct UIStretchScale {
    Ref<Stretch> uiStretch;
    Vec2 origSize{0};

    void Scale(float scale) const { uiStretch->relativeSize = origSize * scale; }
};

/// An item that is placed by the anchor of its icon, and is as large as the icon's stretch.
class IconItem : public AbsUIGalleryItem {
public:
    Ref<SceneObject> icon; ///< By default its own object.

    void Init(Ref<AbsUIGallery> uiGallery) override;
    void Refresh() override {}

    Vec2 RelativePosition() const override { return iconAnchor->relativeOffset; }
    void SetRelativePosition(Vec2 position) override { iconAnchor->relativeOffset = position; }
    Vec2 RelativeSize() const override { return iconScale.origSize; }
    void SetRelativeSize(Vec2 size) override { iconScale.origSize = size; }

    void Describe(Fields& fields) override { fields("icon", icon); }

protected:
    UIStretchScale iconScale;

private:
    Ref<Anchor> iconAnchor;
};

/// An item that shrinks as it leaves the middle.
class ShrinkingItem : public IconItem {
public:
    void Refresh() override { iconScale.Scale(Scale()); }
    Vec2 ShownSize() const override { return RelativeSize() * Scale(); }

protected:
    float Scale() const { return 1 - std::abs(RelativePosition().x); }
};

class UIProfileTypeItem : public IconItem {};
class UISkillItem : public IconItem {};
class UIHelpItem : public ShrinkingItem {};
class UISceneItem : public ShrinkingItem {};

/// A championship's badge, with its title below it.
class UICareerItem : public ShrinkingItem {
public:
    Ref<SceneObject> title;

    void Init(Ref<AbsUIGallery> uiGallery) override;
    void Refresh() override;
    void SetRelativePosition(Vec2 position) override;

    void Describe(Fields& fields) override;

private:
    UIStretchScale titleScale;
    Ref<Anchor> titleAnchor;
};

/// Hands the presses and drags on its object to the carousel above it, for an item that takes presses itself.
class UIGalleryItem : public Component {
public:
    Ref<AbsUIGallery> uiGallery; ///< By default the nearest above.

    void OnPress(bool pressed) { CheckGallery().OnPress(pressed); }
    void OnDrag(Vec2 delta) { CheckGallery().OnDrag(delta); }

private:
    void OnCreate() override;
    AbsUIGallery& CheckGallery();
};

} // namespace Zembra::Korvan
