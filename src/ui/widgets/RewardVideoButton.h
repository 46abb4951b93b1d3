#pragma once

#include "platform/core/Ref.h"
#include "ui/widgets/ButtonListener.h"

namespace lf {
class UiText;
}

// Free cash for a rewarded video: a tap asks the bridge for the video, and when the advert
// manager reports the reward earned, the cash is added to the stored balance and the player
// told. While no video is loaded the button says so and a tap only asks for one.
class RewardVideoButton : public ButtonListener {
public:
    int rewardCash = 0;
    lf::Ref<lf::UiText> label;

protected:
    void OnUpdate() override;
    void OnButtonClicked() override;

private:
    void Credit();

    bool waiting_ = false;
};
