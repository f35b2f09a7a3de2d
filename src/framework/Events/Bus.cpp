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
    if (deliveries == 0) {
        std::erase_if(subscriptions, [](const auto& each) { return each->isCancelled || !each->HasOwner(); });
    }
    subscriptions.push_back(std::move(subscription));
}

void Bus::Deliver(std::type_index type, const void* event) {
    const auto found = eventsTable.find(type);
    if (found == eventsTable.end()) return;
    // No listener leaves the list while a delivery runs through it, and those that join come after `heard`. A list
    // of a hundred spectators is walked in place: a copy of it for every record cost more than hearing it.
    const Subscriptions& subscriptions = found->second;
    const std::size_t heard = subscriptions.size();
    ++deliveries;
    for (std::size_t index = 0; index < heard; ++index) {
        const Subscription& subscription = *subscriptions[index];
        if (!subscription.isCancelled) Guard("event listener", [&] { subscription.Hear(event); });
    }
    --deliveries;
}

void Bus::Defer(Callback<> post, float realSeconds) {
    Handler::GetInstance().StartRoutine(CallAfter(WaitRealTime(realSeconds), std::move(post)));
}

void Bus::Cancel(Subscriptions& subscriptions) const {
    for (const auto& each : subscriptions) each->isCancelled = true;
    if (deliveries == 0) subscriptions.clear();
}

} // namespace Zembra::inline Events
