// Feeds arbitrary promotion server replies to the client's readers: the list never holds a
// quote or a bracket, and an identifier's wire form has no dot and reads back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "promo/PromoWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (const std::string& id : PromoWire::ParseIdList(body)) {
        if (id.find_first_of("\"[],") != std::string::npos || id == "\n") __builtin_trap();
        const std::string wire = PromoWire::ToWireId(id);
        if (wire.find('.') != std::string::npos) __builtin_trap();
        // Without underscores of its own an identifier comes back from the wire unchanged.
        if (id.find('_') == std::string::npos && PromoWire::FromWireId(wire) != id)
            __builtin_trap();
    }
    const std::string clean = PromoWire::Without(body, "\"");
    if (clean.find('"') != std::string::npos) __builtin_trap();
    for (char c : PromoWire::DeviceWireForm(body))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            __builtin_trap();
    return 0;
}
