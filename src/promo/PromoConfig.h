#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

// Where the promotions come from and where a click leads, per platform, and this game's own
// identifier (data/promo.json).
struct PromoConfig {
    bool android = true;
    std::string androidBaseUrl, iosBaseUrl;        // the promotion server's API
    std::string androidStoreBase, iosStoreBase;    // store pages, an identifier appended
    std::string androidDefaultApp, iosDefaultApp;  // promoted when the list cannot be had
    std::string appId;                             // this game, as the server knows it
    int changeAdAfterSeconds = 5;

    // The promotion API base for a run (`--promo-url`): both platforms' are replaced.
    void ReplaceBaseUrl(const std::string& url);

    static lf::Result<PromoConfig> Load(const std::filesystem::path& file);
};
