#pragma once

#include "framework/Events/IEvent.h"
#include "host/core/Signal.h"

namespace Zembra::inline Events {

/// What every event bus offers. Each operation is generic in the record's type, so no base class can say it.
template <class B>
concept IBus = requires(B bus, Callback<const IEvent&> listener, IEvent event, float delaySec) {
    bus.template Register<IEvent>(listener);
    bus.template Unregister<IEvent>(listener);
    bus.template Post<IEvent>(event);
    bus.template Post<IEvent>(event, delaySec);
    bus.template Clear<IEvent>();
    bus.ClearAll();
};

} // namespace Zembra::inline Events
