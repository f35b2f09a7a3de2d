/*
 * Throws a std::logic_error that carries the full name of the absent reference's type.
 */
#include "host/core/Ref.h"

#include "host/reflect/Types.h"

#include <stdexcept>

namespace Zembra::inline Host {

void ThrowAbsent(const std::type_info& refType) {
    throw std::logic_error("used an absent " + Types::FullName(refType));
}

} // namespace Zembra::inline Host
