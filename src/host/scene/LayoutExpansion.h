#pragma once

#include "host/reflect/Json.h"

namespace Zembra::inline Host {

/// The key under which an expanded object names the files it came from. Its children inherit them.
inline constexpr std::string_view layoutSourceKey = "source";

/// Turns a layout object as written in `source` into a plain tree: templates and models are put in place, their
/// parameters filled in and their overrides applied. Throws `ContentError`, naming the file and the object.
Json ExpandLayout(const Json& written, const std::string& source);

} // namespace Zembra::inline Host
