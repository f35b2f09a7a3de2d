/*
 * Declares the pop-ups for locked items: a base with the price display and the steps of opening,
 * buying and closing, and three handlers that each add a name label and the item on offer. A
 * subclass supplies Buy(), the answer to a successful purchase and the event it listens to, while
 * OK() in the base fixes the order, buying first and closing second. Each handler remembers its
 * item between the event and the click.
 */
#pragma once

#include "framework/Events/IEvent.h"
#include "game/Data/BoxerInfo.h"
#include "game/Data/PropsListener.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/Utils/R.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// A pop-up that offers something locked for its price. It closes after a purchase, also after one that failed.
class LockedHandler : public UIHandler, public PropsListener {
public:
    Ref<Label> price;
    // Open() enables the one that matches the price's currency and disables the other.
    Ref<Sprite> coins, bucks;

    void Close();
    void OK();

    // A failed purchase needs no step here, because OK() closes the pop-up without looking at the
    // outcome.
    void OnBuyFail() override {}
    // An override calls this first, so that the shared widgets are described along with its own
    // label.
    void Describe(Fields& fields) override { fields("price", price)("coins", coins)("bucks", bucks); }

protected:
    // Only the pointer is kept, so the name must outlive the handler; the subclasses pass
    // constants of R::SceneObject.
    explicit LockedHandler(const char* popupName) : popup(popupName) {}

    void Open(const Excel::Json::PriceColumns& cost);
    /// Buys what is on offer, if anything is.
    virtual void Buy() = 0;

    const char* const popup;
};

class UIHandlerLockedBoxer : public LockedHandler {
public:
    struct LockedBoxerEvent : IEvent {
        std::shared_ptr<BoxerInfo> boxerInfo;
    };

    Ref<Label> boxerName;

    UIHandlerLockedBoxer() : LockedHandler(R::SceneObject::lockedboxerpanel) {}

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void OnBuySuccess() override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLocked(const LockedBoxerEvent& event);
    void Buy() override;

    LockedBoxerEvent lockedBoxerEvent;
};

class UIHandlerLockedCareer : public LockedHandler {
public:
    struct LockedCareerEvent : IEvent {
        std::shared_ptr<Career> career;
    };

    Ref<Label> careerName;

    UIHandlerLockedCareer() : LockedHandler(R::SceneObject::careerlockedpanel) {}

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void OnBuySuccess() override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLocked(const LockedCareerEvent& event);
    void Buy() override;

    std::shared_ptr<Career> career;
};

class UIHandlerLockedScene : public LockedHandler {
public:
    struct LockedSceneEvent : IEvent {
        std::shared_ptr<Scene> scene;
    };

    Ref<Label> sceneName;

    UIHandlerLockedScene() : LockedHandler(R::SceneObject::ringlockedpanel) {}

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void OnBuySuccess() override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLocked(const LockedSceneEvent& event);
    void Buy() override;

    std::shared_ptr<Scene> scene;
};

} // namespace Zembra::Korvan
