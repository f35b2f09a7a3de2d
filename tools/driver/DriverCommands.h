#pragma once

#include "driver/Driver.h"
#include "host/reflect/Json.h"

namespace Zembra::Korvan {

/// Carries out one line of korvan-drive's language (docs/driver.md) and gives its answer.
Json RunCommand(Driver& driver, const std::string& line);

} // namespace Zembra::Korvan
