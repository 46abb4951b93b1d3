#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums of cash, bullets and the numbers derived from them. Balances near the top of an int
// are reachable by play (thousands of cash packs), and stored values can be anything, so no
// sum here may wrap: each is worked in 64 bits and held to the int range. A count (a balance,
// a bullet total, a reward) is also never below zero.
namespace Saturating {

inline constexpr int kMax = std::numeric_limits<int>::max();
inline constexpr int kMin = std::numeric_limits<int>::min();

constexpr int Clamp(std::int64_t v, int lo = kMin, int hi = kMax) {
    return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
}

constexpr int Add(int a, int b) {
    return Clamp(std::int64_t{a} + b);
}
constexpr int Sub(int a, int b) {
    return Clamp(std::int64_t{a} - b);
}
constexpr int Mul(int a, int b) {
    return Clamp(std::int64_t{a} * b);
}

// `count` after adding `delta` (negative to spend): from 0 to the int limit.
constexpr int Count(int count, std::int64_t delta) {
    // Both within int, so their sum fits in 64 bits.
    return Clamp(std::int64_t{count} + std::clamp<std::int64_t>(delta, kMin, kMax), 0, kMax);
}

}  // namespace Saturating
