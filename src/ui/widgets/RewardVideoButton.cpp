/*
 * Runs a small handshake over the shared reward status: a tap clears it and launches the video,
 * and OnUpdate then watches it each frame until an outcome appears. An outcome is paid out only if
 * this button was waiting for one, and both the status and the wait are cleared so it is paid
 * once.
 */
#include "ui/widgets/RewardVideoButton.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "monetisation/JCBridge.h"
#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScript.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

void RewardVideoButton::OnUpdate() {
    const lf::AdvertService* ads = engine().Find<lf::AdvertService>();
    const bool ready = ads && ads->IsRewardedVideoReady();
    isEnabled = Monitor::alertStatus == AlertStatus::none;
    const std::string text =
        ready ? "FREE " + std::to_string(rewardCash) + " CASH" : "VIDEO LOADING...";
    if (label && label->text != text) label->text = text;
    // Leaves the shared status alone when another asker may own the outcome.
    if (!waiting_) return;
    // The manager writes the outcome when the video closes; whoever asked resets it.
    const RewardVideoStatus status = JCBridge::rewardVideoStatus;
    if (status == RewardVideoStatus::giveReward) Credit();
    if (status == RewardVideoStatus::giveReward || status == RewardVideoStatus::dontGiveReward) {
        JCBridge::rewardVideoStatus = RewardVideoStatus::none;
        waiting_ = false;
    }
}

void RewardVideoButton::OnButtonClicked() {
    const lf::AdvertService* ads = engine().Find<lf::AdvertService>();
    // A tap with no video loaded still reaches the bridge, but no reward is awaited for it.
    waiting_ = ads && ads->IsRewardedVideoReady();
    // Cleared before the launch, so an outcome left over from earlier is not credited to this tap.
    JCBridge::rewardVideoStatus = RewardVideoStatus::none;
    JCBridge::LaunchRewardVideoAd();
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}

void RewardVideoButton::Credit() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    // Added in 64 bits and capped: 2147483600 + 100 would overflow an int, and is stored as
    // 2147483647 instead.
    const long long balance =
        static_cast<long long>(settings.GetInt(StoredKeys::availableBalance)) + rewardCash;
    settings.SetInt(StoredKeys::availableBalance,
                    static_cast<int>(std::min<long long>(balance, INT32_MAX)));
    Monitor::score = settings.GetInt(StoredKeys::availableBalance);
    Monitor::responseHeading = "Reward Collected!";
    Monitor::responseDescription = std::to_string(rewardCash) + " cash added\nto your balance.";
    Monitor::alertStatus = AlertStatus::response;
}
