#pragma once

#include <cstdint>

namespace lf {

// Seeded white noise (xorshift), the same sequence on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // Uniform in [0, 1).
    float Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    // Uniform in [-1, 1).
    float Next() { return Uniform() * 2.0f - 1.0f; }

private:
    std::uint32_t state_;
};

}  // namespace lf
