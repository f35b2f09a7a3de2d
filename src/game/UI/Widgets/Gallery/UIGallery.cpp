/*
 * Runs a looping row of items. Movement passes through ScrollBy(Vec2), which wraps the scroll
 * position, derives the current page, places the items and refreshes the indicator. Drags call it
 * directly; a release or the wheel picks a page for ScrollTo(int), which announces it and starts a
 * routine that eases there frame by frame. Layout waits for the first update, so items added
 * before then are included, and each later update places the items again.
 */
#include "game/UI/Widgets/Gallery/UIGallery.h"

#include "game/UI/Widgets/Gallery/GalleryItems.h"
#include "host/core/Screen.h"
#include "host/time/Time.h"
#include "host/ui/HitArea.h"
#include "host/ui/Sprite.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<UIGallery> registered;

/// A page scroll ends this near to its target, in interface units.
constexpr float restDistance = 2;
/// Times `itemGap.x`, in interface units: any real drag turns the page.
constexpr float turnThreshold = 0.1f;
// Half the screen's width, as positions are shares measured from the middle.
constexpr float screenEdge = 0.5f;
/// The share of an item that shows when a fading one has gone: a little cut off is much of a word.
constexpr float shownWhenGone = 0.85f;
constexpr Color dimmed{1, 1, 1, 0.5f};

// Corrects by one loop at most, so a single scroll must stay below a loop's length. With an edge
// of 3001, 3005 becomes 4 and -5 becomes 2996.
float Wrapped(float position, float edge) {
    if (position >= edge) return position - edge;
    return position < 0 ? position + edge : position;
}

} // namespace

void AbsUIGallery::Describe(Fields& fields) {
    fields("uiPanel", uiPanel)("scrollScale", scrollScale)("scrollSpeed", scrollSpeed);
    fields("itemGap", itemGap)("displayOffset", displayOffset)("fadeCutItems", fadeCutItems);
}

void AbsUIGallery::OnCreate() {
    const Ref<HitArea> area = Owner().GetOrAddComponent<HitArea>();
    area->pressed.Add({this, &AbsUIGallery::OnPress});
    area->dragged.Add({this, &AbsUIGallery::OnDrag});
    area->wheeled.Add({this, &AbsUIGallery::OnWheel});
    // Comes after the hit area is added, since InitPanel sets that area's size.
    InitPanel();
}

// Copies the panel's placement once; later changes to the panel are not followed.
void AbsUIGallery::InitPanel() {
    const Ref<Anchor> panelAnchor = uiPanel->Owner().GetOrAddComponent<Anchor>();
    const Ref<Anchor> uiAnchor = Owner().GetOrAddComponent<Anchor>();
    uiAnchor->camera = panelAnchor->camera;
    uiAnchor->container = panelAnchor->Container();
    uiAnchor->side = panelAnchor->side;
    uiAnchor->relativeOffset = panelAnchor->relativeOffset;
    uiAnchor->offset = panelAnchor->offset;

    const Ref<Stretch> panelStretch = uiPanel->Owner().GetOrAddComponent<Stretch>();
    uiStretch = Owner().GetOrAddComponent<Stretch>();
    uiStretch->camera = panelStretch->camera;
    uiStretch->container = panelStretch->Container();
    uiStretch->style = panelStretch->style;
    uiStretch->relativeSize = panelStretch->relativeSize;
    uiStretch->margin = panelStretch->margin;
    GetComponent<HitArea>()->size = uiPanel->size; // For a side that is not stretched.
}

void AbsUIGallery::OnUpdate() {
    if (std::exchange(first, false)) {
        InitItems();
        // The scroll position starts at -1, so at a scroll scale of 1 this brings it to 0, the
        // first page.
        ScrollBy({1, 0});
    } else if (screenSize != Screen::Size()) {
        // A resized window keeps its page.
        StopRoutines();
        Goto(currentIndex);
    }
    screenSize = Screen::Size();
    ScrollBy({0, 0});
}

void AbsUIGallery::Add(const Ref<AbsUIGalleryItem>& item) {
    // A second Init would record an already shrunken size as the full one, so duplicates must be
    // turned away before it.
    if (std::ranges::find(galleryItems, item) != galleryItems.end()) return;
    item->Init(this);
    galleryItems.push_back(item);
}

void AbsUIGallery::InitItems() {
    int index = 0;
    for (const Ref<AbsUIGalleryItem>& item : galleryItems) {
        // The last item starts to the left of the first, to close the loop: five items get the
        // places 0, 1, 2, 3 and -1.
        const int place = item == galleryItems.back() ? -1 : index++;
        item->SetRelativePosition(Vec2(itemGap) * static_cast<float>(place));
        item->Refresh();
    }
}

float AbsUIGallery::Width() const {
    return Screen::Width() * (uiStretch ? uiStretch->relativeSize.x : 1);
}

float AbsUIGallery::Height() const {
    return Screen::Height() * (uiStretch ? uiStretch->relativeSize.y : 1);
}

Vec2 AbsUIGallery::RelativeScrollPosition() const {
    return scrollPosition / Screen::Size();
}

Vec2 AbsUIGallery::SignedPosition() const {
    // The comparison gives 1 or 0 for each axis, so the edge is subtracted just where it applies.
    // With three pages of 1000 units the edge is 3001: a position of 2900 lies beyond 2501 and
    // becomes -101, while 2400 stays.
    return scrollPosition - Edge() * Vec2(glm::greaterThan(scrollPosition, Edge() - Pitch() / 2.0f));
}

int AbsUIGallery::PageAt(float x) const {
    // Adding a half before the cut rounds to the nearest page; -101 at 1000 units a page gives
    // 0.399 and so page 0.
    return static_cast<int>(x / Pitch().x + 0.5f);
}

void AbsUIGallery::ScrollBy(Vec2 delta) {
    delta *= Vec2(scrollScale);
    pressPosition += delta;
    scrollPosition = {Wrapped(scrollPosition.x + delta.x, EdgeX()), Wrapped(scrollPosition.y + delta.y, EdgeY())};

    currentIndex = static_cast<int>(RelativeScrollPosition().x / itemGap.x + 0.5f);
    // In the last half page of the loop the rounding yields the page count, which stands for page
    // 0 again. The check avoids a division by zero in an empty carousel.
    if (PageCount() > 0) currentIndex %= PageCount();

    int index = 0;
    for (const Ref<AbsUIGalleryItem>& item : galleryItems) {
        Guard("carousel item", [&] { Place(*item, index); });
        ++index;
    }
    if (indicator) indicator->Refresh();
}

void AbsUIGallery::Place(AbsUIGalleryItem& item, int index) const {
    const auto positionOf = [&](int place) {
        return Vec2(itemGap) * static_cast<float>(place) - RelativeScrollPosition();
    };
    Vec2 position = positionOf(index);
    const float offScreen = screenEdge + item.RelativeSize().x / 2;
    // An item wholly off one side is tried one loop further on the other. With five items, a gap
    // of 0.5 and a size of 0.5, the limit is 0.75: at scroll 0, item 4 would stand at 2.0, so it
    // takes place -1 and stands at -0.5.
    if (std::abs(position.x) > offScreen) position = positionOf(index + (position.x > 0 ? -PageCount() : PageCount()));

    item.SetRelativePosition(position + DisplayOffsetAt(position.x));
    item.Refresh();
    if (fadeCutItems) Fade(item, item.RelativePosition().x);
}

void AbsUIGallery::Fade(AbsUIGalleryItem& item, float x) {
    const float half = item.ShownSize().x / 2;
    // A shrinking item has a scale of zero or less once it is a whole screen from the middle; this
    // also keeps the division below from dividing by zero.
    if (half <= 0) return;
    // For a half width of 0.2, an item at x = 0.32 shows 0.38 of 0.4, or 0.95, and gets an alpha
    // of about 0.67. At x = 0.45 it shows 0.625, below the limit, and is gone.
    const float shown = (std::min(x + half, screenEdge) - std::max(x - half, -screenEdge)) / (2 * half);
    item.Owner().GetOrAddComponent<Panel>()->alpha = Clamp01((shown - shownWhenGone) / (1 - shownWhenGone));
}

Vec2 AbsUIGallery::DisplayOffsetAt(float x) const {
    if (displayOffset.empty()) return Vec2(0);
    const auto last = static_cast<float>(displayOffset.size() - 1);
    // Puts x = 0 on the middle entry and blends between neighbours. With three entries and a gap
    // of 0.5, x = 0.25 gives place 1.5, halfway between the second and third; places beyond the
    // ends use the end entries.
    const float place = std::clamp(x / itemGap.x + last / 2, 0.0f, last);
    return glm::mix(displayOffset[static_cast<std::size_t>(place)],
                    displayOffset[static_cast<std::size_t>(std::ceil(place))], glm::fract(place));
}

void AbsUIGallery::OnPress(bool pressed) {
    if (pressed) {
        pressIndex = currentIndex;
        pressPosition = Vec2(0);
        // Stopping the routine keeps a page scroll from pulling against the drag.
        return StopRoutines();
    }

    const int nearest = PageAt(SignedPosition().x);
    const float threshold = turnThreshold * itemGap.x;
    if (pressPosition.x < -threshold) {
        // A long drag back from the first page has gone round the loop, and would spin all the way again to reach -1.
        ScrollTo(pressIndex == 0 && nearest > 0 ? nearest : std::min(pressIndex - 1, nearest));
    } else if (pressPosition.x > threshold) {
        // Turns at least one page, and more after a longer drag. From page 2 of 3 this asks for
        // page 3, which ScrollTo reaches by going on round the loop.
        ScrollTo(std::max(pressIndex + 1, nearest));
    } else {
        ScrollToNearest();
    }
}

void AbsUIGallery::OnWheel(float notches) {
    wheelTurned += notches;
    // The cast drops the fraction in either direction, and the rest is kept: three turns of 0.4
    // make 1.2, which turns one page and leaves 0.2.
    const int pages = static_cast<int>(wheelTurned);
    if (pages == 0) return;
    wheelTurned -= static_cast<float>(pages);
    ScrollTo(currentIndex - pages);
}

void AbsUIGallery::ScrollTo(int index) {
    Vec2 way = Pitch() * static_cast<float>(index) - SignedPosition();
    for (const int axis : {0, 1}) {
        // Takes the shorter way when the target lies past the loop's end. With three pages of 1000
        // units, a position of 2600 counts as -401, so page 3 is 3401 away directly but 400 round
        // the loop.
        const float roundTheLoop = way[axis] - Edge()[axis];
        if (std::abs(roundTheLoop) < std::abs(way[axis])) way[axis] = roundTheLoop;
        if (scrollScale[axis] != 0) way[axis] /= scrollScale[axis];
    }
    if (IsLive()) {
        StopRoutines();
        StartRoutine(ScrollByC(way));
    }
    // Announced even when the carousel is not live and does not move, and without waiting for the
    // row to arrive.
    onPageChange(index);
}

// In real time, so that the help pages also turn in a paused bout.
Routine AbsUIGallery::ScrollByC(Vec2 delta) {
    if (delta == Vec2(0)) co_return;
    const Vec2 target = scrollPosition + delta;
    Vec2 remaining = delta;
    do {
        // The share is clamped to 1, so a long frame cannot overshoot. At a speed of 5 and frames
        // of 0.02 seconds, 1000 units shrink to 900, then 810, until both axes are within the rest
        // distance.
        remaining *= 1.0f - glm::clamp(Vec2(scrollSpeed) * Time::RealDelta(), 0.0f, 1.0f);
        ScrollTo(target - remaining);
        co_await NextFrame();
    } while (std::abs(remaining.x) > restDistance || std::abs(remaining.y) > restDistance);
}

void AbsUIGallery::belt() {
    Goto(PageCount() - 1);
    // The jump has already been made, so this call is here for its announcement.
    ScrollTo(PageCount() - 1);
}

void AbsUIGallery::PassLight(int step) {
    if (galleryItems.empty()) return;
    const auto spriteOf = [&](int page) {
        // Adding the page count first brings -1 into range: with four items, -1 gives 3 and 4
        // gives 0.
        return galleryItems[static_cast<std::size_t>((page + PageCount()) % PageCount())]->GetComponent<Sprite>();
    };
    spriteOf(currentIndex)->color = dimmed;
    // Lit after the dimming, so that a lone item, which is its own neighbour, ends up white. The
    // current page is not changed here.
    spriteOf(currentIndex + step)->color = Colors::white;
}

} // namespace Zembra::Korvan
