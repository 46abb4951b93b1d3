#pragma once

#include <string>
#include <string_view>

#include "platform/ads/AdvertService.h"

namespace lf {

// An advert network for tests and headless runs that does as it is told: each kind's loads
// come back ready, fail or never come back, after a chosen number of frames; a shown advert
// closes on its own after a chosen number of frames (or only when the test closes it), and
// a rewarded video rewards its viewer or not. Nothing is drawn.
class ScriptedAdvertService : public AdvertService {
public:
    enum class LoadAnswer { ready, fail, never };

    struct Script {
        LoadAnswer load = LoadAnswer::ready;
        int loadFrames = 1;     // frames from the request to the answer (at least 1)
        int closeFrames = 120;  // frames on screen before it closes; 0: only CloseNow closes it
        bool reward = true;     // a rewarded video that closes on its own rewards first
    };
    // The error code of a scripted failed load.
    static constexpr int kFailCode = 3;

    ScriptedAdvertService() = default;
    explicit ScriptedAdvertService(Script both) : scripts_{both, both} {}

    std::string name() const override { return "scripted adverts"; }
    bool IsMobile() const override { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }

    Script& script(AdvertKind kind) { return scripts_[static_cast<int>(kind)]; }
    // Ends the advert on screen now, with or without the reward; the callbacks follow in
    // the next frame.
    void CloseNow(AdvertKind kind, bool rewarded = false);

    bool onScreen(AdvertKind kind) const { return state(kind) == State::showing; }

    // The word in $LANEFIRE_ADS for a script both kinds follow: "ready" (the default),
    // "fail", "never", or "noreward" (loads work, rewarded videos close unrewarded).
    static bool ParseScript(std::string_view word, Script& out);

protected:
    void BeginLoad(AdvertKind kind) override;
    void BeginShow(AdvertKind kind) override;
    void Tick() override;

private:
    struct Pending {
        bool loading = false;
        std::int64_t loadDue = 0;
        bool showing = false;
        std::int64_t closeDue = 0;
    };

    Script scripts_[2];
    Pending pending_[2];
    bool mobile_ = false;
};

}  // namespace lf
