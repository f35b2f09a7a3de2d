#pragma once

#include "framework/UI/PagedViews.h"
#include "host/ui/Anchor.h"
#include "host/ui/Widget.h"

namespace Zembra::Korvan {

class AbsUIGalleryItem;

/// A carousel: a looping row of items, one of them centred, that follows a drag and then eases onto a page.
///
/// It takes its place and size from `uiPanel`, which must be as wide as the screen. An item goes round the loop once
/// it has left the screen, so the row should be longer than the screen by one item.
class AbsUIGallery : public Component, public IUIScroller, public IUIPage {
public:
    Ref<Panel> uiPanel;
    Vec3 scrollScale{1};   ///< Multiplies every scroll.
    Vec3 scrollSpeed{1};   ///< How fast a page scroll eases, in shares of the remaining way per second.
    Vec3 itemGap{1, 0, 0}; ///< From one item to the next, in shares of the screen.
    /// What is added to the places of the items, one entry for each place around the middle of the screen.
    std::vector<Vec3> displayOffset;
    /// Fades an item that the carousel's edge cuts, as a whole and soon, so that no card shows its text cut off.
    bool fadeCutItems = false;

    /// The page asked for by each page scroll. It may be -1 or the page count: listeners bring it into range.
    Signal<int> onPageChange;

    /// Appends an item, unless it is listed. Items never leave.
    void Add(const Ref<AbsUIGalleryItem>& item);
    /// Stands the items in their first places.
    void InitItems();

    /// These move at once, in interface units.
    void ScrollByX(float delta) override { ScrollBy({delta, 0}); }
    void ScrollByY(float delta) override { ScrollBy({0, delta}); }
    void ScrollBy(Vec2 delta) override;
    void ScrollToX(float target) override { ScrollTo(Vec2(target, 0)); }
    void ScrollToY(float target) override { ScrollTo(Vec2(0, target)); }
    void ScrollTo(Vec2 target) override { ScrollBy(target - scrollPosition); }
    Vec2 RelativeScrollPosition() const;

    /// These ease to a page and announce it.
    void ScrollTo(int index);
    void ScrollToNearest() { ScrollTo(PageAt(scrollPosition.x)); }
    void Next() override { ScrollTo(currentIndex + 1); }
    void Last() override { ScrollTo(currentIndex - 1); }

    /// These jump to a page without a word.
    void Goto(int index) { ScrollTo(Pitch() * static_cast<float>(index)); }
    void GoNext() { Goto(currentIndex + 1); }

    int PageCount() const override { return static_cast<int>(galleryItems.size()); }
    /// The page nearest to the middle now, which lags behind a page scroll.
    int CurrentPage() const override { return currentIndex; }
    IUIIndicator* GetIndicator() const override { return indicator; }
    void SetIndicator(IUIIndicator* newIndicator) override { indicator = newIndicator; }

    void OnPress(bool pressed);
    void OnDrag(Vec2 delta) { ScrollBy(-delta); }
    /// A page for each whole notch, as a drag would turn it: away from the player goes back.
    void OnWheel(float notches);

    float Width() const;
    float Height() const;
    /// The length of the loop.
    float EdgeX() const { return Edge().x; }
    float EdgeY() const { return Edge().y; }

    /// For the customisation categories: jumps to the last one, the belts, and announces it.
    void belt();
    /// Dim the sprite of the current item and light that of the following, or the preceding, one.
    void NextTweenAlpha() { PassLight(1); }
    void LastTewwnAlpha() { PassLight(-1); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitPanel();
    /// From one page to the next, in interface units.
    Vec2 Pitch() const { return Vec2(itemGap) * Vec2(Width(), Height()); }
    Vec2 Edge() const { return Pitch() * static_cast<float>(PageCount()) + 1.0f; }
    /// The scroll position, with the loop's last half page counted as lying before its start.
    Vec2 SignedPosition() const;
    int PageAt(float x) const;
    void Place(AbsUIGalleryItem& item, int index) const;
    static void Fade(AbsUIGalleryItem& item, float x);
    Vec2 DisplayOffsetAt(float x) const;
    Routine ScrollByC(Vec2 delta);
    void PassLight(int step);

    std::vector<Ref<AbsUIGalleryItem>> galleryItems;
    IUIIndicator* indicator = nullptr;
    Ref<Stretch> uiStretch;
    Vec2 scrollPosition{-1, 0};
    int currentIndex = 0;
    bool first = true;
    Vec2 pressPosition{0}; ///< Scrolled since the last press.
    int pressIndex = 0;
    float wheelTurned = 0; ///< Notches that have not yet made a whole page.
    Vec2 screenSize{0};    ///< In the last frame.
};

class UIGallery : public AbsUIGallery {};

} // namespace Zembra::Korvan
