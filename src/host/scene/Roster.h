#pragma once

#include "host/core/Ref.h"
#include "host/core/Scoped.h"

#include <vector>

namespace Zembra::inline Host {

/// The live components of one kind, in the order they became live, for the system that works on all of them.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T* component) { Scoped<Roster>().members.push_back(component); }
    static void Leave(T* component) { std::erase(Scoped<Roster>().members, component); }

    /// For a pass that runs no game code.
    static const std::vector<T*>& All() { return Scoped<Roster>().members; }
    /// For a pass during which members may come and go.
    static std::vector<Ref<T>> Snapshot() { return {All().begin(), All().end()}; }

private:
    std::vector<T*> members;
};

} // namespace Zembra::inline Host
