/*
 * Converts layer names to `Layer` values and layer masks to and from lists of names in JSON.
 */
#include "host/scene/Layer.h"

#include "host/core/Faults.h"

namespace Zembra::inline Host {

std::optional<Layer> LayerNamed(std::string_view name) {
    std::string joined(name);
    std::erase(joined, ' ');
    return ParseEnum<Layer>(joined);
}

void FieldCodec<LayerMask>::Read(const Json& json, LayerMask& mask, const ReadContext&) {
    // Cleared first because a mask starts with all bits set. An empty list thus selects no layer,
    // and "Default" with "UI" gives 1 + 32 = 33.
    mask.bits = 0;
    for (const Json& name : json.Items()) {
        const std::optional<Layer> layer = LayerNamed(name.AsText());
        if (!layer) throw ContentError("there is no layer \"" + name.AsText() + "\"");
        mask.bits |= LayerMask::Of(*layer).bits;
    }
}

Json FieldCodec<LayerMask>::Write(LayerMask mask) {
    Json names = Json::Array();
    // Goes through the named layers, so bits without a name are not written.
    for (const auto& [value, name] : EnumTableOf<Layer>().Members()) {
        if (mask.Has(static_cast<Layer>(value))) names.Items().emplace_back(name);
    }
    return names;
}

} // namespace Zembra::inline Host
