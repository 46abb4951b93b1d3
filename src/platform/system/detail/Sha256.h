// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_SYSTEM_DETAIL_SHA256_H
#define LANEFIRE_PLATFORM_SYSTEM_DETAIL_SHA256_H

#include <array>
#include <cstdint>
#include <string_view>

namespace lf::detail {

// SHA-256 of `data` (FIPS 180-4).
std::array<std::uint8_t, 32> Sha256(std::string_view data);

}  // namespace lf::detail

#endif  // LANEFIRE_PLATFORM_SYSTEM_DETAIL_SHA256_H
