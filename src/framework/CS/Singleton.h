#pragma once

#include "host/core/Scoped.h"

namespace Zembra::inline Cs {

/// Base of a plain object that is made on first use, on the main thread, and lives until the game ends.
template <class T>
class Singleton {
public:
    static T& GetInstance() { return Scoped<T>(); }
};

} // namespace Zembra::inline Cs
