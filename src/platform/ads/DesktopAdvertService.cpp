/*
 * Plays the part of an advert network with cards from the game's own content. BeginLoad and
 * BeginShow only set up timers and the shown advert; Tick then advances them by real frame time,
 * answers loads, turns the banners and grants the reward. The advert stays in shown_ until Dismiss
 * ends it, so the full-screen advert never closes by itself.
 */
#include "platform/ads/DesktopAdvertService.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace lf {

namespace {
// The failure code a phone network gives for "no advert to serve".
constexpr int kNoFill = 3;
}  // namespace

void DesktopAdvertService::SetLoadFailureRate(float rate) {
    content_.loadFailureRate = std::clamp(rate, 0.0f, 1.0f);
}

const std::vector<AdvertCard>& DesktopAdvertService::Cards(AdvertKind kind) const {
    return kind == AdvertKind::interstitial ? content_.interstitials : content_.rewardedVideos;
}

// The card follows from the turn and the id: with 3 cards, turn 4 and id 2 give 6 % 3 = card 0,
// and id 3 gives card 1. Tick raises the turn, which moves all banners on together.
const AdvertCard* DesktopAdvertService::BannerCard(int id) const {
    const Banner* banner = FindBanner(id);
    if (!banner || content_.banners.empty()) return nullptr;
    // Banners side by side show different adverts.
    return &content_
                .banners[(bannerTurn_ + static_cast<std::size_t>(id)) % content_.banners.size()];
}

void DesktopAdvertService::BeginLoad(AdvertKind kind) {
    std::uniform_real_distribution<float> wait(content_.loadSecondsMin, content_.loadSecondsMax);
    loading_[static_cast<int>(kind)] = {true, wait(random_)};
}

void DesktopAdvertService::BeginShow(AdvertKind kind) {
    const std::vector<AdvertCard>& cards = Cards(kind);
    std::size_t& next = next_[static_cast<int>(kind)];
    ShownAdvert shown;
    shown.kind = kind;
    // The counter runs on and wraps by remainder, so three cards are served 0, 1, 2, 0. Each kind
    // has its own counter.
    shown.card = cards.empty() ? nullptr : &cards[next++ % cards.size()];
    shown.closeAfter = content_.closeAfterSeconds;
    shown.duration = content_.rewardedSeconds;
    shown.skipAfter = content_.skipAfterSeconds;
    shown_ = shown;
    rewarded_ = false;
}

void DesktopAdvertService::Dismiss() {
    if (!shown_) return;
    // With a duration of 30 and skipAfter of 5, a rewarded video ignores this at 4 seconds, is
    // skipped unrewarded at 12, and closes normally from 30 on.
    if (!shown_->canClose() && !shown_->canSkip()) return;
    const AdvertKind kind = shown_->kind;
    shown_.reset();
    Closed(kind);
}

void DesktopAdvertService::Click() {
    if (shown_ && shown_->card)
        engine().log().Write("desktop adverts: clicked \"" + shown_->card->heading + "\"");
}

void DesktopAdvertService::Tick() {
    const float dt = engine().time().realFrameTime();
    for (AdvertKind kind : {AdvertKind::interstitial, AdvertKind::rewardedVideo}) {
        Loading& l = loading_[static_cast<int>(kind)];
        if (!l.active) continue;
        l.left -= dt;
        if (l.left > 0) continue;
        // Cleared before answering, so each load gets one answer.
        l.active = false;
        std::uniform_real_distribution<float> roll(0, 1);
        // At rate 0 no roll is below it, so loads fail only for want of cards; at 0.25 about a
        // quarter fail.
        const bool fails = roll(random_) < content_.loadFailureRate || Cards(kind).empty();
        Loaded(kind, !fails, fails ? kNoFill : 0);
    }
    bannerClock_ += dt;
    if (bannerClock_ >= content_.bannerSeconds) {
        bannerClock_ = 0;
        ++bannerTurn_;
    }
    if (!shown_) return;
    shown_->elapsed += dt;
    // Watched to the end: the reward is earned before the player closes it.
    if (shown_->kind == AdvertKind::rewardedVideo && !rewarded_ &&
        shown_->elapsed >= shown_->duration) {
        // The time keeps growing until the player closes the advert, so without this flag the
        // reward would be granted again every frame.
        rewarded_ = true;
        Rewarded(content_.rewardItem, content_.rewardAmount);
    }
}

}  // namespace lf
