#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Result.h"

namespace lf {

// One advert as the desktop network shows it: what it says, the picture the game paints for
// it (a name the game knows) and its colour.
struct AdvertCard {
    std::string heading;
    std::string body;
    std::string action;   // the call to action on its button ("PLAY NOW")
    std::string picture;  // "" for none
    glm::vec3 accent{1, 0.72f, 0.2f};
};

// What the desktop network serves and how it behaves (data/adverts.json): its banners,
// interstitials and rewarded videos, how long loads take and how often they fail, when an
// interstitial may be closed and how long a rewarded video runs.
struct AdvertContent {
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxCards = 32;

    std::vector<AdvertCard> banners;
    std::vector<AdvertCard> interstitials;
    std::vector<AdvertCard> rewardedVideos;
    float loadFailureRate = 0;  // 0..1: the share of loads that fail, as on a poor network
    float loadSecondsMin = 0.5f;
    float loadSecondsMax = 2;
    float closeAfterSeconds = 3;  // an interstitial's close button waits this long
    float rewardedSeconds = 8;    // a rewarded video's length
    float skipAfterSeconds = 2;   // its skip button waits this long
    float bannerSeconds = 12;     // a banner turns to its next advert this often
    std::string rewardItem = "coins";
    int rewardAmount = 1;

    // The content, or a message naming the field that is wrong. Unknown fields and a field
    // given twice are refused.
    static Result<AdvertContent> Parse(std::string_view json);
    // As Parse, the message starting with the file's path.
    static Result<AdvertContent> Load(const std::filesystem::path& file);
};

}  // namespace lf
