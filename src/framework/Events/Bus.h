#pragma once

#include "framework/Events/IEvent.h"
#include "host/core/Signal.h"

#include <map>
#include <typeindex>

namespace Zembra::inline Events {

template <class T>
concept EventRecord = std::derived_from<T, IEvent>;

/// Typed publish and subscribe. A record reaches the listeners of exactly the type it is posted under, which is
/// therefore always spelt out. Main thread only.
///
///     bus.Register<StoreEvent>({this, &Wallet::OnStoreEvent});
///     bus.Post<StoreEvent>(event);
class Bus : public Tracked {
public:
    template <class T>
    using Listener = Callback<const std::type_identity_t<T>&>;

    /// An equal listener is held once. One whose owner is gone drops out by itself.
    template <EventRecord T>
    void Register(Listener<T> listener) {
        if (Find<T>(listener)) return;
        Add(typeid(T), std::make_shared<SubscriptionTo<T>>(std::move(listener)));
    }

    template <EventRecord T>
    void Unregister(const Listener<T>& listener) {
        if (Subscription* subscription = Find<T>(listener)) subscription->isCancelled = true;
    }

    /// Delivers inside this call, in the order of registration, each listener inside the guard. A listener that is
    /// registered or unregistered meanwhile does not hear the record.
    template <EventRecord T>
    void Post(const std::type_identity_t<T>& event) {
        Deliver(typeid(T), &event);
    }

    /// Delivers a copy once `delaySec` of real time have passed, in whatever scene. It cannot be cancelled.
    template <EventRecord T>
    void Post(const std::type_identity_t<T>& event, float delaySec) {
        Defer({this, [this, event] { Post<T>(event); }}, delaySec);
    }

    template <EventRecord T>
    void Clear() {
        Cancel(eventsTable[typeid(T)]);
    }
    void ClearAll();

private:
    struct Subscription {
        virtual ~Subscription() = default;
        virtual bool HasOwner() const = 0;
        virtual void Hear(const void* event) const = 0;

        bool isCancelled = false;
    };

    template <class T>
    struct SubscriptionTo final : Subscription {
        explicit SubscriptionTo(Listener<T> heard) : listener(std::move(heard)) {}
        bool HasOwner() const override { return static_cast<bool>(listener); }
        void Hear(const void* event) const override { listener(*static_cast<const T*>(event)); }

        Listener<T> listener;
    };

    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    template <class T>
    Subscription* Find(const Listener<T>& listener) {
        for (const auto& each : eventsTable[typeid(T)]) {
            if (!each->isCancelled && static_cast<SubscriptionTo<T>&>(*each).listener == listener) return each.get();
        }
        return nullptr;
    }

    void Add(std::type_index type, std::shared_ptr<Subscription> subscription);
    void Deliver(std::type_index type, const void* event);
    static void Defer(Callback<> post, float realSeconds);
    void Cancel(Subscriptions& subscriptions) const;

    std::map<std::type_index, Subscriptions> eventsTable;
    int deliveries = 0; ///< Under way, one inside another.
};

} // namespace Zembra::inline Events
