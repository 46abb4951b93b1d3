#pragma once

#include <cstdint>
#include <random>

namespace lf {

// The one seedable random source of an engine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace lf
