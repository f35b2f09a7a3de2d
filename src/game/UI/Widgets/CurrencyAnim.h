#pragma once

#include "framework/Events/IEvent.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {

/// Lets each gain of currency that is posted rise from a widget and fade, with its sound.
class CurrencyAnim : public Component {
public:
    struct CurrencyAnimEvent : IEvent {
        Ref<Anchor> anchor;   ///< Where it starts; it lies below a camera.
        std::string currency; ///< What is neither coins nor bucks gets no icon and no sound.
        int currencyCount = 0;
        Vec2 offset{0}; ///< Added to the anchor's relative offset.
    };

private:
    void OnStart() override;
};

} // namespace Zembra::Korvan
