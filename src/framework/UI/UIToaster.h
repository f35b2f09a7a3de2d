#pragma once

#include "framework/CS/DontDestroy.h"
#include "framework/Events/IEvent.h"

#include <deque>
#include <mutex>

namespace Zembra::inline UI {

/// Shows the toasts that are posted on the event bus, one after another, from the time it starts.
class UIToaster : public DontDestroy<UIToaster> {
public:
    /// `Now` cuts the shown toast short and goes ahead of the queue.
    enum class UIToastType { Now, Queue };

    struct UIToastEvent : IEvent {
        std::string icon;
        std::string content;
        UIToastType toastType = UIToastType::Queue;
    };

    float showTime = 2; ///< Seconds of game time.

    void Describe(Fields& fields) override { fields("showTime", showTime); }

protected:
    /// Both run inside the guard.
    virtual void OnShow(const UIToastEvent& toast) = 0;
    /// Null when a `Now` toast finds nothing shown. A toast that was cut short is hidden again when its time is over.
    virtual void OnHide(const UIToastEvent* toast) = 0;

    /// An override calls this one.
    void OnStart() override;

private:
    using Toast = std::shared_ptr<const UIToastEvent>;

    void OnUpdate() override;
    void OnToastEvent(const UIToastEvent& event);
    Routine Process(Toast toast);
    void Show(const Toast& toast);
    void Hide(Toast toast);

    std::recursive_mutex mutex;      ///< Guards the two below: a toast arrives on its poster's thread.
    std::deque<Toast> uiToastEvents; ///< The head is shown, or about to be.
    Toast uiToastEvent;              ///< The one being shown.
};

} // namespace Zembra::inline UI
