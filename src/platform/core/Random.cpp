#include "platform/core/Random.h"

#include <algorithm>

namespace lf {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(generator_);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a fine integer grid so that both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, kSteps);
    float t = static_cast<float>(dist(generator_)) / static_cast<float>(kSteps);
    return std::clamp(min + (max - min) * t, min, max);
}

}  // namespace lf
