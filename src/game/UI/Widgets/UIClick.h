#pragma once

#include "framework/UI/UIEvent.h"

#include <any>

namespace Zembra::Korvan {

/// Turns a click on its object into a UI action. An object without a hit area is given a `Button`. A screen's way
/// back (a hit area that the back key takes for `Back`) that nothing takes is a fault, which names it and the scene:
/// it wants a row of `WidgetRows`.
class UIClick : public UIEvent {
public:
    std::any obj;                    ///< What `onClick` hands over, such as a list row's record.
    Signal<const std::any&> onClick; ///< Raised after the screen handlers and the built-in action.

    /// For a list row that is bound anew.
    void ClearListener() { onClick.Clear(); }
    /// Makes `listener` the only one, and `record` what it is handed.
    void Bind(std::any record, Callback<const std::any&> listener);
    void ButtonClick();

private:
    void OnCreate() override;
};

} // namespace Zembra::Korvan
