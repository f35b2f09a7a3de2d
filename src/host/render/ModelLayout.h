#pragma once

#include "host/reflect/Json.h"

namespace Zembra::inline Host {

/// The node tree of the model at a resource path, written like an object of a layout.
/// Throws `ContentError` when the model is missing or malformed.
Json ModelLayout(const std::string& path);

} // namespace Zembra::inline Host
