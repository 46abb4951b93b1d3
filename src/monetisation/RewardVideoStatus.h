#pragma once

// How the last rewarded video ended, as the advert manager saw it.
enum class RewardVideoStatus : int {
    none = 0,
    completeWatched = 1,
    inCompleteWatched = 2,
    giveReward = 3,
    dontGiveReward = 4,
};
