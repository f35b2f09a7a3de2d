/*
 * Keeps a row of dots in step with the pages of a view. `SetPage` links the two both ways and has
 * to come before `Refresh`, which reads the page count and current page through `uiPage`.
 * `Refresh` then makes or destroys dots until their number fits and places each one.
 */
#include "game/UI/Widgets/Gallery/UIIndicator.h"

#include "host/scene/Template.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIIndicator, UIIndicatorItem> registered;

constexpr Vec2 smallDot{0.8f};
constexpr Vec2 largeDot{1.2f};

} // namespace

void UIIndicatorItem::Offset(float places) {
    // An offset of 0.5 is the middle of the indicator, so 0 places gives 0.5 and -1 gives -0.5.
    GetComponent<Anchor>()->relativeOffset = {places + 0.5f, 0.5f};
    GetComponent<Stretch>()->relativeSize = smallDot;
}

void UIIndicatorItem::Current() {
    GetComponent<Stretch>()->relativeSize = largeDot;
}

void UIIndicator::SetPage(IUIPage* page) {
    uiPage = page;
    page->SetIndicator(this);
}

void UIIndicator::Refresh() {
    const int count = uiPage->PageCount();
    while (std::ssize(items) < count) {
        items.push_back(Instantiate("UI/indicator_item", &Owner())->GetComponent<UIIndicatorItem>());
    }
    // The object goes first, while the list still refers to it; `pop_back` then drops the
    // reference.
    for (; std::ssize(items) > count; items.pop_back()) items.back()->Owner().Destroy();

    int page = 0;
    for (const Ref<UIIndicatorItem>& dot : items) {
        // Centres the row: three pages give places -1, 0 and 1, and four give -1.5, -0.5, 0.5 and
        // 1.5.
        dot->Offset(static_cast<float>(page) - static_cast<float>(count - 1) / 2);
        // Comes after `Offset`, which has just made the dot small and would undo the large size.
        if (page++ == uiPage->CurrentPage()) dot->Current();
    }
}

} // namespace Zembra::Korvan
