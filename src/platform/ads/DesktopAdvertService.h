#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdvertContent.h"
#include "platform/ads/AdvertService.h"

namespace lf {

// The advert network of a desktop build, where there is no phone network: it serves the
// game's own adverts from its content. Loads take a while and some fail, as on a real
// network; an interstitial can be closed after a short wait; a rewarded video runs for its
// length, can be skipped early, and rewards its viewer only when it runs to the end. The
// game draws what Shown and BannerCard say and passes on the player's taps. Its clock is
// real time, so adverts over a paused game run as they would on a phone.
class DesktopAdvertService : public AdvertService {
public:
    explicit DesktopAdvertService(AdvertContent content, std::uint64_t seed = 1)
        : content_(std::move(content)), random_(seed) {}

    std::string name() const override { return "desktop adverts"; }
    const AdvertContent& content() const { return content_; }
    // The share of loads that fail, 0..1.
    void SetLoadFailureRate(float rate);

    const ShownAdvert* Shown() const override { return shown_ ? &*shown_ : nullptr; }
    const AdvertCard* BannerCard(int id) const override;
    void Dismiss() override;
    void Click() override;

protected:
    void BeginLoad(AdvertKind kind) override;
    void BeginShow(AdvertKind kind) override;
    void Tick() override;

private:
    struct Loading {
        bool active = false;
        float left = 0;
    };
    const std::vector<AdvertCard>& Cards(AdvertKind kind) const;

    AdvertContent content_;
    std::mt19937_64 random_;
    Loading loading_[2];
    std::size_t next_[2] = {0, 0};  // the next advert of each kind to serve
    std::optional<ShownAdvert> shown_;
    bool rewarded_ = false;
    float bannerClock_ = 0;
    std::size_t bannerTurn_ = 0;
};

}  // namespace lf
