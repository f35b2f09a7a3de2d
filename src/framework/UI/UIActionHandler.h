#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/UI/UIEvent.h"
#include "framework/UI/UIUtils.h"

namespace Zembra {

/// The scene's one dispatcher of clicks.
class UIActionHandler : public SceneSingleton<UIActionHandler> {
public:
    static constexpr const char* holderName = UIUtils::UI;

    /// Answers whether it has handled the action.
    using OnHandleAction = std::function<bool(UIAction, const std::string& value, UIEvent& source)>;

    /// Offers actions to `handler` for as long as `owner` lives.
    void Subscribe(Component& owner, OnHandleAction handler);
    void Unsubscribe(Component& owner);

    /// Offers the action to every handler, in the order they subscribed. Unless the last one claims it, its built-in
    /// meaning follows. What a handler throws reaches the caller. Answers whether anything took it: a handler that
    /// claimed it, or a built-in meaning other than Custom's, which is none.
    bool HandleAction(UIAction uiAction, std::string actionValue, UIEvent& uiEvent);

private:
    struct Subscriber {
        Ref<Component> owner;
        OnHandleAction handler;
    };

    /// Throws when the scene already has one.
    void OnCreate() override;

    std::vector<Subscriber> onHandleAction;
};

} // namespace Zembra
