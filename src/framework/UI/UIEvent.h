#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline UI {

/// What a click means when no screen handler claims it.
enum class UIAction { Custom, ShowPanel, HidePanel, ShowPopup, HidePopup, OpenScene };

/// The action of a widget.
class UIEvent : public Component {
public:
    UIAction uiAction = UIAction::Custom;
    std::string actionValue; ///< A panel, pop-up or scene name, or whatever a screen handler reads.

    void Describe(Fields& fields) override { fields("uiAction", uiAction)("actionValue", actionValue); }

    /// Hands the action to the scene's dispatcher, and answers whether anything took it.
    bool DoAction();
};

} // namespace Zembra::inline UI
