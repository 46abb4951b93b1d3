#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Module.h"

namespace lf {

struct AdvertCard;

// The nine places of the screen a banner can be anchored to.
enum class BannerAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Banner sizes; the game only asks for the full-width one that adapts to the screen.
enum class BannerSize { FullWidth };

// The two full-screen kinds of advert.
enum class AdvertKind { interstitial, rewardedVideo };

struct Banner {
    int id = 0;
    BannerAnchor anchor = BannerAnchor::LowerCenter;
    BannerSize size = BannerSize::FullWidth;
    bool visible = false;
};

// A full-screen advert on screen now, as a store that draws its own adverts shows it.
struct ShownAdvert {
    AdvertKind kind = AdvertKind::interstitial;
    const AdvertCard* card = nullptr;
    float elapsed = 0;     // real seconds on screen
    float closeAfter = 0;  // an interstitial's close button shows from then on
    float duration = 0;    // a rewarded video's length; the reward comes at its end
    float skipAfter = 0;   // a rewarded video's skip button shows from then on
    bool canClose() const {
        return elapsed >= (kind == AdvertKind::interstitial ? closeAfter : duration);
    }
    bool canSkip() const {
        return kind == AdvertKind::rewardedVideo && !canClose() && elapsed >= skipAfter;
    }
    float remaining() const { return duration > elapsed ? duration - elapsed : 0; }
};

// The advert network's side of the game: a banner at an anchor that is shown, hidden and
// destroyed by its id; interstitials and rewarded videos that are loaded in the background
// and shown when ready. Every answer (loaded, failed, opened, rewarded, closed) goes out on
// the main thread from the module's frame-begin hook, in a later frame than the request
// that caused it, never inside the call.
//
// A service that draws its own adverts (the desktop one) says what is on screen through
// Shown and BannerCard, and takes the player's taps through Dismiss and Click.
class AdvertService : public Module {
public:
    static constexpr int kOrder = 155;
    // The quiet default: a scripted network whose adverts load and close on their own.
    static std::unique_ptr<AdvertService> CreateDefault();
    int order() const override { return kOrder; }
    void OnFrameBegin() override;

    // What kind of network this is, for the log ("desktop adverts").
    virtual std::string name() const = 0;
    // A phone's network; a desktop build is not one.
    virtual bool IsMobile() const { return false; }

    bool IsInitialized() const { return initialized_; }
    void Initialize();
    // Devices that are sent test adverts only (32 lowercase hexadecimal digits each).
    void AddTestDevice(const std::string& id);
    const std::vector<std::string>& testDevices() const { return testDevices_; }

    // A new banner (hidden until shown is not how networks work: it shows once made).
    int CreateBanner(BannerAnchor anchor, BannerSize size);
    void ShowBanner(int id);
    void HideBanner(int id);
    void DestroyBanner(int id);
    // The banner with this id, or null once destroyed.
    const Banner* FindBanner(int id) const;
    const std::vector<Banner>& banners() const { return banners_; }

    bool IsReady(AdvertKind kind) const { return state(kind) == State::ready; }
    // Asks for one in the background; ignored while one is loading, ready or on screen.
    void Load(AdvertKind kind);
    // Shows the ready one; nothing when none is ready.
    void Show(AdvertKind kind);
    // What the game asked of the network so far: loads that reached it and adverts shown.
    int loadsAsked(AdvertKind kind) const { return loads_[static_cast<int>(kind)]; }
    int shown(AdvertKind kind) const { return shows_[static_cast<int>(kind)]; }
    bool IsInterstitialReady() const { return IsReady(AdvertKind::interstitial); }
    bool IsRewardedVideoReady() const { return IsReady(AdvertKind::rewardedVideo); }

    // What the network draws over the game now, or null.
    virtual const ShownAdvert* Shown() const { return nullptr; }
    virtual const AdvertCard* BannerCard(int /*id*/) const { return nullptr; }
    // The player's close (or skip) on the full-screen advert; ignored when it cannot close yet.
    virtual void Dismiss() {}
    // The player tapped the advert itself.
    virtual void Click() {}

    Event<> OnInterstitialLoaded;
    Event<> OnInterstitialFailedToLoad;
    Event<> OnInterstitialClosed;
    Event<> OnRewardedVideoLoaded;
    Event<int> OnRewardedVideoFailedToLoad;  // the network's error code
    Event<> OnRewardedVideoOpened;
    Event<> OnRewardedVideoStarted;
    Event<std::string, int> OnRewarded;  // item and amount
    Event<> OnRewardedVideoClosed;

protected:
    enum class State { empty, loading, ready, showing };

    void Attached() override { attached_ = true; }
    // A load has been asked for: answer with Loaded, now or in a later frame.
    virtual void BeginLoad(AdvertKind kind) = 0;
    // The ready advert is on screen now: end it with Closed, in a later frame.
    virtual void BeginShow(AdvertKind kind) = 0;
    // Once a frame, after the answers went out.
    virtual void Tick() {}

    // The network's answer to a load; error is the failure's code.
    void Loaded(AdvertKind kind, bool ok, int error = 0);
    // The viewer earned the rewarded video's reward.
    void Rewarded(std::string item, int amount);
    // The full-screen advert went away.
    void Closed(AdvertKind kind);

    State state(AdvertKind kind) const { return states_[static_cast<int>(kind)]; }
    std::int64_t Frame() const;

private:
    struct Queued {
        std::int64_t frame;  // goes out at the beginning of this frame
        std::function<void()> deliver;
    };
    void Queue(std::function<void()> deliver);
    State& At(AdvertKind kind) { return states_[static_cast<int>(kind)]; }

    bool attached_ = false;
    bool ticking_ = false;
    bool initialized_ = false;
    std::vector<std::string> testDevices_;
    std::vector<Banner> banners_;
    int nextBanner_ = 1;
    State states_[2] = {State::empty, State::empty};
    int loads_[2] = {0, 0};
    int shows_[2] = {0, 0};
    std::vector<Queued> queue_;
};

}  // namespace lf
