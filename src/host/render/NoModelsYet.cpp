/*
 * Gives an empty layout in programs linked without another definition.
 */
#include "host/render/ModelLayout.h"

namespace Zembra::inline Host {

[[gnu::weak]] Json ModelLayout(const std::string&) {
    return Json::Object();
}

} // namespace Zembra::inline Host
