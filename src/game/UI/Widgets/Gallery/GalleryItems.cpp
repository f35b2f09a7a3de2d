/*
 * Ties carousel items to the anchors and stretches that draw them. Init hangs an item's icon on
 * the middle of the carousel and records its laid-out size; from then on a position is written to
 * the anchor's relative offset, and shrinking items are drawn at the recorded size times a scale.
 * The career item carries its title through the same steps, and a separate component forwards
 * input to the carousel.
 */
#include "game/UI/Widgets/Gallery/GalleryItems.h"

#include "host/ui/HitArea.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIProfileTypeItem, UISkillItem, UIHelpItem, UISceneItem, UICareerItem, UIGalleryItem> registered;

/// How far a centred championship's title lies below its badge, in shares of the carousel.
constexpr float titleDrop = 0.28f;

Ref<Anchor> AnchorTo(AbsUIGallery& gallery, SceneObject& object) {
    const Ref<Anchor> anchor = object.GetOrAddComponent<Anchor>();
    anchor->container = &gallery.Owner();
    anchor->side = BoxSide::Center;
    return anchor;
}

// Records the size as it is now, so it must run before any scaling; later scales start from this
// size and do not compound.
UIStretchScale ScaleOf(SceneObject& object) {
    const Ref<Stretch> stretch = object.GetOrAddComponent<Stretch>();
    return {stretch, stretch->relativeSize};
}

} // namespace

void IconItem::Init(Ref<AbsUIGallery> uiGallery) {
    if (!icon) icon = &Owner();
    iconAnchor = AnchorTo(*uiGallery, *icon);
    iconScale = ScaleOf(*icon);
}

void UICareerItem::Init(Ref<AbsUIGallery> uiGallery) {
    ShrinkingItem::Init(uiGallery);
    // Unlike the icon, the title has no fallback and must be set before Init.
    titleAnchor = AnchorTo(*uiGallery, *title);
    titleScale = ScaleOf(*title);
}

void UICareerItem::Refresh() {
    ShrinkingItem::Refresh();
    titleScale.Scale(Scale());
}

void UICareerItem::SetRelativePosition(Vec2 position) {
    ShrinkingItem::SetRelativePosition(position);
    // The base call comes first because Scale() reads the position it has just stored. At x = 0
    // the title hangs 0.28 below; at x = 0.5 the scale is 0.5 and the drop 0.14.
    titleAnchor->relativeOffset = position - Vec2(0, Scale() * titleDrop);
}

void UICareerItem::Describe(Fields& fields) {
    ShrinkingItem::Describe(fields);
    fields("title", title);
}

void UIGalleryItem::OnCreate() {
    const Ref<HitArea> area = Owner().GetOrAddComponent<HitArea>();
    area->pressed.Add({this, &UIGalleryItem::OnPress});
    area->dragged.Add({this, &UIGalleryItem::OnDrag});
}

AbsUIGallery& UIGalleryItem::CheckGallery() {
    // Looked up on first use and then kept; a carousel assigned beforehand is left as it is.
    if (!uiGallery) uiGallery = Owner().GetComponentInParents<AbsUIGallery>();
    return *uiGallery;
}

} // namespace Zembra::Korvan
