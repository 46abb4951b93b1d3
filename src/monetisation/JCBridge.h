#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "monetisation/RewardVideoStatus.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

// Where the game's scripts ask for adverts and purchases: they call the bridge's statics,
// and the advert and purchase managers listen to its events. A bridge sits in every scene;
// each one that wakes clears the request flags. All of its state outlives scenes.
class JCBridge : public lf::Behaviour {
    // An event without even the do-nothing handler.
    static lf::Event<> NoHandlers();

public:
    // --- shared state, in declared order
    static inline int inAppRequest = 0;
    static inline int inAppResponse = 0;
    static inline int lbNumber = 0;
    static inline int lbScore = 0;
    static inline bool lbLaunch = false;
    static inline bool achLaunch = false;
    static inline bool interstitialLaunch = false;
    static inline bool rewardvideoAdLaunched = false;
    static inline int isAdsRemovedVal = 0;
    static inline int purchaseFlag = 0;
    static inline int isVideoWatched = 0;
    // Declared for a continue-after-advert reward; nothing raises it. Starts empty.
    static inline lf::Event<> OnContinueAdRewarded = NoHandlers();
    static inline int rewardFlag = 0;
    static inline RewardVideoStatus rewardVideoStatus = RewardVideoStatus::none;
    static inline std::string IS_ADS_REMOVED;
    static inline lf::Event<> OnRemoveAds;
    static inline lf::Event<> OnLaunchAdInterstitial;
    static inline lf::Event<> OnLaunchRewardVideoAd;
    static inline lf::Event<int> OnBuyInAppNumber;
    static inline lf::Event<> OnBuyInAppRequest;
    static inline std::string inAppMessage;
    // 1 while a purchase request is outstanding: a second request is refused.
    static inline int inAppInProgress = 0;

    static void SubmitScore(int position, int score);
    static void LaunchLeaderboards();
    static void LaunchAchievements();
    static void LaunchAdInterstitial();
    // Buys the product at 1-based position `num` of the store's catalogue.
    static void BuyInAppNumber(int num);
    static void LaunchRewardVideoAd();
    static void RemoveAds();

protected:
    void SetUp() override;
    void OnRemoved() override;

private:
    // The bridge of the current scene: the statics reach the engine through it.
    static inline lf::Ref<JCBridge> current_;
    static const bool listed_;
};
