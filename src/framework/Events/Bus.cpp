#include "framework/Events/Bus.h"

#include "framework/Async/Handler.h"
#include "framework/Events/IBus.h"

namespace Zembra::inline Events {

static_assert(IBus<Bus>);

void Bus::ClearAll() {
    for (auto& [type, subscriptions] : eventsTable) Cancel(subscriptions);
}

void Bus::Add(std::type_index type, std::shared_ptr<Subscription> subscription) {
    Subscriptions& subscriptions = eventsTable[type];
    std::erase_if(subscriptions, [](const auto& each) { return each->isCancelled || !each->HasOwner(); });
    subscriptions.push_back(std::move(subscription));
}

void Bus::Deliver(std::type_index type, const void* event) {
    const Subscriptions snapshot = eventsTable[type];
    for (const auto& subscription : snapshot) {
        if (!subscription->isCancelled) Guard("event listener", [&] { subscription->Hear(event); });
    }
}

void Bus::Defer(Callback<> post, float realSeconds) {
    Handler::GetInstance().StartRoutine(CallAfter(WaitRealTime(realSeconds), std::move(post)));
}

void Bus::Cancel(Subscriptions& subscriptions) {
    for (const auto& each : subscriptions) each->isCancelled = true;
    subscriptions.clear();
}

} // namespace Zembra::inline Events
