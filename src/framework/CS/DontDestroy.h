#pragma once

#include "framework/CS/SceneSingleton.h"

namespace Zembra::inline Cs {

/// Base of a service that outlives scenes. `GetInstance` makes it on "_DontDestroy"; one that a layout places keeps
/// its own object alive instead. A later copy destroys its whole object and never starts.
template <class T>
class DontDestroy : public SceneSingleton<T> {
public:
    static constexpr const char* holderName = "_DontDestroy";

    bool IsCreatedFirst() const override { return true; }

protected:
    /// The creation step of the one instance; a copy never gets it.
    virtual void OnBecomeInstance() {}

    void OnCreate() override {
        if (this->IsDuplicate()) return this->Owner().Destroy();
        SceneSingleton<T>::OnCreate();
        this->Owner().KeepAcrossScenes();
        OnBecomeInstance();
    }
};

} // namespace Zembra::inline Cs
