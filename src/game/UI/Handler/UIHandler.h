#pragma once

#include "framework/UI/UIActionHandler.h"
#include "framework/UI/UISwitcher.h"

namespace Zembra::Korvan {

/// Base of the screen handlers. Each hears every action of its scene, in the order they were created, and tells the
/// widgets apart by `uiEvent.Name()`.
class UIHandler : public Component {
public:
    /// Answers whether it has dealt with the action. Only the answer of the scene's last handler counts.
    virtual bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) = 0;

protected:
    /// An override calls this one.
    void OnCreate() override {
        UIActionHandler::GetInstance().Subscribe(*this, std::bind_front(&UIHandler::OnHandleAction, this));
        uiSwitcher = &UISwitcher::GetInstance();
    }

    Ref<UISwitcher> uiSwitcher;
};

} // namespace Zembra::Korvan
