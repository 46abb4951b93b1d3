#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace lf {

// A set of the 32 object layers, one bit each. Layer names are shared by the whole game.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask All() { return LayerMask(~std::uint32_t{0}); }
    static constexpr LayerMask None() { return LayerMask(0); }
    // Layers outside 0..31 make an empty mask.
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(std::uint32_t{1} << layer)
                                                 : LayerMask();
    }
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
    // Names a layer; an empty name clears it. Layers outside 0..31 are ignored.
    static void SetLayerName(int layer, std::string_view name);

    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace lf
