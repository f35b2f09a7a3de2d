#pragma once

#include "host/core/Math.h"

namespace Zembra::inline UI {

class IUIIndicator;

/// A view that shows one page at a time. Whoever keeps one of these pointers must know that its component lives.
class IUIPage {
public:
    virtual ~IUIPage() = default;

    virtual void Next() = 0;
    virtual void Last() = 0;
    virtual int PageCount() const = 0;
    virtual int CurrentPage() const = 0;
    virtual IUIIndicator* GetIndicator() const = 0;
    virtual void SetIndicator(IUIIndicator* indicator) = 0;
};

/// Shows which page of a view is current.
class IUIIndicator {
public:
    virtual ~IUIIndicator() = default;

    virtual void SetPage(IUIPage* page) = 0;
    virtual IUIPage* GetPage() const = 0;
    virtual void Refresh() = 0;
};

/// A view that scrolls by an offset or to a position.
class IUIScroller {
public:
    virtual ~IUIScroller() = default;

    virtual void ScrollByX(float delta) = 0;
    virtual void ScrollByY(float delta) = 0;
    virtual void ScrollBy(Vec2 delta) = 0;
    virtual void ScrollToX(float target) = 0;
    virtual void ScrollToY(float target) = 0;
    virtual void ScrollTo(Vec2 target) = 0;
};

} // namespace Zembra::inline UI
