#pragma once

#include "host/reflect/Fields.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zembra::inline Host {

/// Every object is on one layer; cameras, lights and ray casts choose by layer.
enum class Layer {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Player1 = 8,
    Player2 = 9,
    GenerateTexture = 10,
    Backdrop = 11, ///< Interface that is drawn behind the models.
};

/// Blanks in the name do not count: "Ignore Raycast".
std::optional<Layer> LayerNamed(std::string_view name);

/// A set of layers, written in layouts as a list of names.
struct LayerMask {
    std::uint32_t bits = ~0U;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0U | ... | (1U << static_cast<int>(layers)))};
    }
    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& json, LayerMask& mask, const ReadContext& context);
    static Json Write(LayerMask mask);
};

} // namespace Zembra::inline Host
