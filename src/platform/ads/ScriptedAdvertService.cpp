/*
 * Answers loads and closes adverts by frame count, following a script for each kind. BeginLoad and
 * BeginShow note the frame at which something is due, and Tick acts once that frame is reached;
 * CloseNow is the shared way out for timed and manual closes.
 */
#include "platform/ads/ScriptedAdvertService.h"

#include <algorithm>
#include <utility>

namespace lf {

bool ScriptedAdvertService::ParseScript(std::string_view word, Script& out) {
    Script s;
    if (word == "ready") {
    } else if (word == "fail") {
        s.load = LoadAnswer::fail;
    } else if (word == "never") {
        s.load = LoadAnswer::never;
    } else if (word == "noreward") {
        s.reward = false;
    } else {
        return false;
    }
    // Written only for a known word, and as a whole: settings the word does not name go back to
    // their defaults.
    out = s;
    return true;
}

void ScriptedAdvertService::BeginLoad(AdvertKind kind) {
    const int k = static_cast<int>(kind);
    // Nothing is pending then, so the kind stays in loading and further Load calls are ignored.
    if (scripts_[k].load == LoadAnswer::never) return;
    pending_[k].loading = true;
    pending_[k].loadDue = Frame() + std::max(1, scripts_[k].loadFrames);
}

void ScriptedAdvertService::BeginShow(AdvertKind kind) {
    const int k = static_cast<int>(kind);
    // With closeFrames 120, an advert shown in frame 10 closes in frame 130; with 0 no close is
    // scheduled.
    pending_[k].showing = scripts_[k].closeFrames > 0;
    pending_[k].closeDue = Frame() + scripts_[k].closeFrames;
}

void ScriptedAdvertService::CloseNow(AdvertKind kind, bool rewarded) {
    if (state(kind) != State::showing) return;
    pending_[static_cast<int>(kind)].showing = false;
    // Queued before Closed, so the reward reaches the game first.
    if (rewarded && kind == AdvertKind::rewardedVideo) Rewarded("coins", 1);
    Closed(kind);
}

void ScriptedAdvertService::Tick() {
    const std::int64_t now = Frame();
    for (AdvertKind kind : {AdvertKind::interstitial, AdvertKind::rewardedVideo}) {
        Pending& p = pending_[static_cast<int>(kind)];
        if (p.loading && now >= p.loadDue) {
            p.loading = false;
            // The script is read now, not at the request, so a change made in between decides the
            // answer.
            const bool ok = script(kind).load == LoadAnswer::ready;
            Loaded(kind, ok, ok ? 0 : kFailCode);
        }
        if (p.showing && now >= p.closeDue) CloseNow(kind, script(kind).reward);
    }
}

}  // namespace lf
