/*
 * Keeps a 32-bit row per layer in which bit b of row a tells whether the two interact; SetIgnore
 * writes both rows, so the order of the layers does not matter.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/LayerMask.h"

namespace lf {

// Which pairs of layers touch and trigger each other. Everything does until told otherwise.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { collidesWith_.fill(~std::uint32_t{0}); }

    void SetIgnore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, !ignore);
        Set(b, a, !ignore);
    }
    bool Collides(int a, int b) const {
        // Valid comes first so that a bad layer neither indexes nor shifts; it collides with
        // nothing.
        return Valid(a) && Valid(b) && (collidesWith_[a] >> b & 1u) != 0;
    }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
    void Set(int a, int b, bool on) {
        std::uint32_t bit = std::uint32_t{1} << b;
        collidesWith_[a] = on ? collidesWith_[a] | bit : collidesWith_[a] & ~bit;
    }

    std::array<std::uint32_t, LayerMask::kLayerCount> collidesWith_;
};

}  // namespace lf
