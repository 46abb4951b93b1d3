/*
 * Keeps a small state machine for each advert kind (empty, loading, ready, showing) and turns a
 * network's answers into events raised at frame begin. Load and Show move the state on and hand
 * over to the subclass through BeginLoad and BeginShow; the subclass replies through Loaded,
 * Rewarded and Closed. Those replies share one queue, from which OnFrameBegin delivers what is
 * due, in the order it was queued.
 */
#include "platform/ads/AdvertService.h"

#include <algorithm>

#include "platform/ads/ScriptedAdvertService.h"
#include "platform/core/Engine.h"

namespace lf {

std::unique_ptr<AdvertService> AdvertService::CreateDefault() {
    return std::make_unique<ScriptedAdvertService>();
}

void AdvertService::OnFrameBegin() {
    // The network's own clock first: what it answers now goes out in this frame.
    ticking_ = true;
    // Replies queued inside Tick carry the current frame number and go out further down in this
    // same call: in frame 10 they are due at 10, while anything queued later in that frame is due
    // at 11.
    Tick();
    ticking_ = false;
    const std::int64_t now = Frame();
    // Handlers may ask again; what they cause waits for a later frame.
    std::vector<Queued> due;
    // Due entries move to a local list first, because a handler that calls Show or Load can add to
    // queue_ during delivery.
    std::erase_if(queue_, [&](Queued& q) {
        if (q.frame > now) return false;
        due.push_back(std::move(q));
        return true;
    });
    for (Queued& q : due) q.deliver();
}

std::int64_t AdvertService::Frame() const {
    return attached_ ? engine().time().frameCount() : 0;
}

void AdvertService::Queue(std::function<void()> deliver) {
    // Asked for during a frame: answered at the beginning of the next one.
    queue_.push_back({ticking_ ? Frame() : Frame() + 1, std::move(deliver)});
}

void AdvertService::Initialize() {
    initialized_ = true;
}

void AdvertService::AddTestDevice(const std::string& id) {
    if (std::find(testDevices_.begin(), testDevices_.end(), id) == testDevices_.end())
        testDevices_.push_back(id);
}

int AdvertService::CreateBanner(BannerAnchor anchor, BannerSize size) {
    // Ids count up from 1 and are not reused, so an id kept after DestroyBanner finds nothing
    // rather than a newer banner.
    const int id = nextBanner_++;
    banners_.push_back({id, anchor, size, true});
    return id;
}

void AdvertService::ShowBanner(int id) {
    for (Banner& b : banners_)
        if (b.id == id) b.visible = true;
}

void AdvertService::HideBanner(int id) {
    for (Banner& b : banners_)
        if (b.id == id) b.visible = false;
}

void AdvertService::DestroyBanner(int id) {
    std::erase_if(banners_, [id](const Banner& b) { return b.id == id; });
}

// The pointer leads into banners_, so it holds only until the next CreateBanner or DestroyBanner.
const Banner* AdvertService::FindBanner(int id) const {
    for (const Banner& b : banners_)
        if (b.id == id) return &b;
    return nullptr;
}

void AdvertService::Load(AdvertKind kind) {
    if (At(kind) != State::empty) return;
    At(kind) = State::loading;
    ++loads_[static_cast<int>(kind)];
    BeginLoad(kind);
}

void AdvertService::Show(AdvertKind kind) {
    if (At(kind) != State::ready) return;
    // One full-screen advert at a time, as on a phone.
    const AdvertKind other =
        kind == AdvertKind::interstitial ? AdvertKind::rewardedVideo : AdvertKind::interstitial;
    if (At(other) == State::showing) return;
    At(kind) = State::showing;
    ++shows_[static_cast<int>(kind)];
    // Queued ahead of BeginShow, so opened and started are raised before any reward or close of
    // this advert.
    if (kind == AdvertKind::rewardedVideo)
        Queue([this] {
            OnRewardedVideoOpened.Raise();
            OnRewardedVideoStarted.Raise();
        });
    BeginShow(kind);
}

void AdvertService::Loaded(AdvertKind kind, bool ok, int error) {
    // The state changes on delivery, just before the event, so a handler can already Show the
    // advert or, after a failure, Load again.
    Queue([this, kind, ok, error] {
        if (At(kind) != State::loading) return;
        At(kind) = ok ? State::ready : State::empty;
        if (kind == AdvertKind::interstitial)
            (ok ? OnInterstitialLoaded : OnInterstitialFailedToLoad).Raise();
        else if (ok)
            OnRewardedVideoLoaded.Raise();
        else
            OnRewardedVideoFailedToLoad.Raise(error);
    });
}

void AdvertService::Rewarded(std::string item, int amount) {
    Queue([this, item = std::move(item), amount] { OnRewarded.Raise(item, amount); });
}

void AdvertService::Closed(AdvertKind kind) {
    if (At(kind) != State::showing) return;
    // Empty at once, so nothing shows it twice; the callback follows in the next frame.
    At(kind) = State::empty;
    Queue([this, kind] {
        (kind == AdvertKind::interstitial ? OnInterstitialClosed : OnRewardedVideoClosed).Raise();
    });
}

}  // namespace lf
