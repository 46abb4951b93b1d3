#pragma once

#include <string>
#include <vector>

// The guns' display names, in gun order (gun 1 first), as the shop and the garage show them.
namespace GunNames {

inline const std::vector<std::string>& All() {
    static const std::vector<std::string> names = {
        "S-UMP-45",    "S-Lanchester Mark", "STONER", "S-Modern Russian AR",
        "S-RP-HK-MP5", "S-StenGun-Mark",    "NewM4A1"};
    return names;
}

}  // namespace GunNames
