#pragma once

#include "framework/CS/SceneSingleton.h"

namespace Zembra::inline Cs {

/// Base of a per-scene service on an object named "_" and its class. A later copy removes itself.
template <class T>
class SingletonScript : public SceneSingleton<T> {
public:
    static inline const std::string holderName = "_" + Types::ShortName(typeid(T));

protected:
    void OnCreate() override {
        if (this->IsDuplicate()) return this->Destroy();
        SceneSingleton<T>::OnCreate();
    }
};

} // namespace Zembra::inline Cs
