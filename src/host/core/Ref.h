#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Zembra::inline Host {

/// Base of whatever a `Ref` can point at. A copy is a new identity. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// The flag that stays true while this object lives.
    const std::shared_ptr<bool>& AliveFlag() const { return alive; }

protected:
    ~Tracked() { Expire(); }
    /// Makes every reference read as absent, ahead of the destructor.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsent(const std::type_info& refType);

/// A checked weak handle: false when empty or once its target is destroyed, and then `->` and `*` throw.
/// It is what a field, a static or a capture holds, and what every look-up answers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer pointer) : target(pointer), alive(pointer ? pointer->AliveFlag() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    explicit operator bool() const { return alive && *alive; }
    /// The target or null, for use within the current call.
    T* Get() const { return *this ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowAbsent(typeid(Ref));
        return *target;
    }

    /// The same target as a `U`; absent when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All absent references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Zembra::inline Host
