#pragma once

#include "framework/UI/PagedViews.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// A dot of an indicator.
class UIIndicatorItem : public Component {
public:
    /// Stands it that many places from the middle of the indicator, at its small size.
    void Offset(float places);
    /// Gives it its large size.
    void Current();
};

/// One dot for each page of a view. The area of its object is the room of one dot.
class UIIndicator : public Component, public IUIIndicator {
public:
    /// The view must be of the same scene.
    void SetPage(IUIPage* page) override;
    IUIPage* GetPage() const override { return uiPage; }
    void Refresh() override;

private:
    IUIPage* uiPage = nullptr;
    std::vector<Ref<UIIndicatorItem>> items;
};

} // namespace Zembra::Korvan
