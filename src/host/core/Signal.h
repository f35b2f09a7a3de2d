#pragma once

#include "host/core/Faults.h"
#include "host/core/Ref.h"

#include <any>
#include <functional>
#include <vector>

namespace Zembra::inline Host {

/// Something to call later. One that has an owner is skipped once the owner is gone, so its lambda may capture the
/// owner's `this`.
///
///     {this, &Bucket::OnGameEvent}    owned; equal to any other made of the same object and function
///     {this, [this] { Drain(); }}     owned; equal to nothing
///     [] { flag = false; }            without an owner; equal to nothing, unless it is a plain function
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Callback>)
    Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) Identify(function);
        call = std::move(function);
    }

    template <std::invocable<Args...> Function>
    Callback(const Tracked* owner, Function function) : call(std::move(function)), ownerAlive(owner->AliveFlag()) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : call([owner, method](Args... args) { (owner->*method)(args...); }), ownerAlive(owner->AliveFlag()) {
        Identify(method);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return call && (!ownerAlive || *ownerAlive); }

    void operator()(Args... args) const {
        if (*this) call(args...);
    }

    bool operator==(const Callback& other) const {
        return sameIdentity && ownerAlive == other.ownerAlive && sameIdentity(identity, other.identity);
    }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        identity = pointer;
        sameIdentity = [](const std::any& mine, const std::any& theirs) {
            const auto* other = std::any_cast<Pointer>(&theirs);
            return other && *other == std::any_cast<Pointer>(mine);
        };
    }

    std::function<void(Args...)> call;
    std::shared_ptr<const bool> ownerAlive;
    std::any identity;
    bool (*sameIdentity)(const std::any&, const std::any&) = nullptr;
};

/// A list of callbacks, called in the order added, each inside the guard. It is called over a snapshot, so a
/// listener may change the list or destroy it. Listeners whose owner is gone drop out by themselves.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    /// Takes out the last listener equal to this one.
    void Remove(const Listener& listener) {
        for (auto each = listeners.end(); each != listeners.begin();) {
            if (*--each == listener) {
                listeners.erase(each);
                return;
            }
        }
    }

    void Clear() { listeners.clear(); }

    bool IsEmpty() const {
        for (const Listener& each : listeners) {
            if (each) return false;
        }
        return true;
    }

    const std::vector<Listener>& Listeners() const { return listeners; }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector<Listener>(listeners)) {
            Guard("listener", [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners;
};

} // namespace Zembra::inline Host
