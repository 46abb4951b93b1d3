#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/LayoutRect.h"
#include "promo/AppPromoFrame.h"

class AppPromoButton;

// The promotion canvas: three frames, kept across scene loads once the first copy starts,
// and the overlay display that shows one promotion at the pause, lost or won screen when
// the hub raises its show event.
class AppPromoCanvas : public lf::Behaviour {
public:
    lf::Ref<lf::LayoutRect> gameLostTransform;
    lf::Ref<lf::LayoutRect> gameWonTransform;
    lf::Ref<lf::LayoutRect> gamePauseTransform;
    lf::Ref<lf::LayoutRect> gameCrashTransform;
    std::vector<lf::Ref<AppPromoFrame>> appPromoFrames;
    static inline lf::Ref<AppPromoCanvas> instance;
    bool isAdShowing = false;

    void OnShowingAd(int adTransform);
    void OnHidingAd();
    void ShowAd();
    void ShowAd(lf::Ref<lf::LayoutRect> adTransform);
    void HideAd();

protected:
    void StartStep() override;
    void OnRemoved() override;

private:
    lf::Routine changeAD(int index, float delay, lf::Ref<lf::LayoutRect> adTransform);

    bool subscribed_ = false;
    std::size_t showToken_ = 0, hideToken_ = 0;
};

// Shared by both displays: the button of a kept frame, whether a frame can be shown, and
// laying a frame out at a rectangle.
namespace PromoFrames {
AppPromoButton* ButtonOf(const lf::Ref<AppPromoFrame>& frame);
bool Showable(int index);
void LayOut(int index, const lf::LayoutRect& at);
void ParkButtons();
void ActivatePictures(int index);
bool CanvasActive();
bool HideFlagSet(lf::Engine& engine);
}  // namespace PromoFrames
