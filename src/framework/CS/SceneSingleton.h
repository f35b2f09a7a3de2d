#pragma once

#include "framework/SceneObjects/SceneObjectHelper.h"
#include "host/scene/Component.h"

namespace Zembra::inline Cs {

/// Base of a component that its scene has one of, on the object named by `T::holderName`. A later one replaces an
/// earlier one. Hold it by `Ref`: it ends with the scene. Main thread only.
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    /// The live instance; the holder object and the component are made when missing.
    static T& GetInstance() {
        if (!sInstance) sInstance = SceneObjectHelper::FindOrNew(T::holderName)->template GetOrAddComponent<T>();
        return *sInstance;
    }

    /// The live instance, without making one.
    static Ref<T> Existing() { return sInstance; }

protected:
    /// An override calls this one first.
    void OnCreate() override { sInstance = static_cast<T*>(this); }

    /// Whether another component is the live instance.
    bool IsDuplicate() const { return sInstance && sInstance.Get() != this; }

    static inline Ref<T> sInstance;
};

} // namespace Zembra::inline Cs
