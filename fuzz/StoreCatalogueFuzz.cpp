// Feeds arbitrary bytes to the store catalogue reader: a catalogue it accepts holds a bounded
// list of distinct products, each granting some cash at a finite price.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/StoreCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<lf::StoreCatalogue> catalogue = lf::StoreCatalogue::Parse(text);
    if (!catalogue) {
        if (catalogue.error().message.empty()) __builtin_trap();
        return 0;
    }
    if (catalogue->size() > static_cast<int>(lf::StoreCatalogue::kMaxProducts)) __builtin_trap();
    for (int n = 1; n <= catalogue->size(); ++n) {
        const lf::StoreProduct& p = catalogue->At(n);
        if (p.id.empty() || catalogue->PositionOf(p.id) != n || p.cash < 1 ||
            !std::isfinite(p.price) || p.price < 0)
            __builtin_trap();
    }
    return 0;
}
