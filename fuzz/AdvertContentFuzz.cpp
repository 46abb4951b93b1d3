// Feeds arbitrary bytes to the advert table reader: a table it accepts has adverts of every
// kind, each with a heading, and numbers within the limits the desktop network relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ads/AdvertContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<lf::AdvertContent> content = lf::AdvertContent::Parse(text);
    if (!content) {
        if (content.error().message.empty()) __builtin_trap();
        return 0;
    }
    for (const auto* list :
         {&content->banners, &content->interstitials, &content->rewardedVideos}) {
        if (list->empty() || list->size() > lf::AdvertContent::kMaxCards) __builtin_trap();
        for (const lf::AdvertCard& card : *list)
            if (card.heading.empty()) __builtin_trap();
    }
    const float rate = content->loadFailureRate;
    if (!(rate >= 0 && rate <= 1) || !(content->loadSecondsMin <= content->loadSecondsMax) ||
        !(content->rewardedSeconds >= 1) || content->rewardAmount < 0)
        __builtin_trap();
    return 0;
}
