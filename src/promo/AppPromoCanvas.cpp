/*
 * Shows the promotion frames on a canvas kept across scene loads, driven by Monitor's show and
 * hide events. Occasion 0 brings all buttons into place together, while 1 to 3 start changeAD,
 * which moves to the next of three slots and lays it out over a given rectangle. Either way
 * everything is hidden first. Hiding means moving things to the parking spot, so pictures and
 * players stay loaded. ShowAdNumber carries the slot over from one occasion to the next, and
 * isAdActive keeps changeAD from running while the whole set is shown.
 */
#include "promo/AppPromoCanvas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/images/GifPlayer.h"
#include "platform/settings/Settings.h"
#include "promo/AppPromoButton.h"
#include "promo/AppPromoTransform.h"
#include "promo/StaticCoroutine.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace PromoFrames {

// An empty frame reference gives null, as does a frame with no button below it.
AppPromoButton* ButtonOf(const lf::Ref<AppPromoFrame>& frame) {
    return frame ? frame->object().FindInChildren<AppPromoButton>(true) : nullptr;
}

namespace {
AppPromoButton* KeptButton(int index) {
    const auto& frames = AppPromoTransform::appPromoFramesStatic;
    // Slots run from 0 to 2 whatever the number of frames, so an index past the end is expected
    // and gives null.
    if (index < 0 || index >= static_cast<int>(frames.size())) return nullptr;
    return ButtonOf(frames[static_cast<std::size_t>(index)]);
}
bool HasFrame(const lf::Ref<lf::UiRawImage>& picture) {
    if (!picture) return false;
    auto* player = picture->Find<lf::GifPlayer>();
    // What counts is a current frame in the GIF player; the picture's texture is not looked at.
    return player && player->currentFrame();
}
}  // namespace

// Either layout's picture is enough, since a GIF is loaded into only one of them.
bool Showable(int index) {
    AppPromoButton* button = KeptButton(index);
    return button && (HasFrame(button->RimagePortrait) || HasFrame(button->RimageLandScape));
}

// Moves the buttons only. The frames keep their place, and LayOut brings the chosen button back.
void ParkButtons() {
    for (const auto& frame : AppPromoTransform::appPromoFramesStatic)
        if (AppPromoButton* button = ButtonOf(frame))
            PromoPlace(button->object(), AppPromoButton::kParking);
}

void ActivatePictures(int index) {
    AppPromoButton* button = KeptButton(index);
    if (!button) return;
    for (auto* picture : {&button->RimagePortrait, &button->RimageLandScape,
                          &button->RimageLandScapeBackground, &button->RimagePortraitBackground})
        if (*picture) (*picture)->object().SetActiveFlag(true);
}

// Sizes the frame and its parts, centres the frame on the given rectangle, then resets the parts
// to the middle. An index out of range or an empty frame changes nothing.
void LayOut(int index, const lf::LayoutRect& at) {
    const auto& frames = AppPromoTransform::appPromoFramesStatic;
    if (index < 0 || index >= static_cast<int>(frames.size()) ||
        !frames[static_cast<std::size_t>(index)])
        return;
    lf::SceneObject& frame = frames[static_cast<std::size_t>(index)]->object();
    AppPromoButton* button = ButtonOf(frames[static_cast<std::size_t>(index)]);
    const float w = AppPromoTransform::width, h = AppPromoTransform::height;
    // For 300 by 150, portrait parts get 200 by 150 and landscape parts 300 by 100. The backdrops
    // are larger so that they show around the picture: 240 by 184.5 and 330 by 135.
    const float h2 = h - h / 3;
    PromoSize(frame, {w, h});
    if (button) {
        PromoSize(button->object(), {w, h});
        if (button->portraitButton) PromoSize(*button->portraitButton, {w - w / 3, h});
        if (button->RimagePortrait) PromoSize(button->RimagePortrait->object(), {w - w / 3, h});
        if (button->LandScapeButton) PromoSize(*button->LandScapeButton, {w, h2});
        if (button->RimageLandScape) PromoSize(button->RimageLandScape->object(), {w, h2});
        if (button->RimageLandScapeBackground)
            PromoSize(button->RimageLandScapeBackground->object(), {w * 1.1f, h2 * 1.35f});
        if (button->RimagePortraitBackground)
            PromoSize(button->RimagePortraitBackground->object(), {(w - w / 3) * 1.2f, h * 1.23f});
    }
    // The frame goes where the rectangle is on screen, in the promotion canvas's units.
    float scale = 1;
    if (auto* canvas = frame.FindInParents<lf::Canvas>()) scale = canvas->scaleFactor();
    const glm::vec4 screen = at.ScreenRect();
    if (auto* rect = frame.Find<lf::LayoutRect>()) {
        // With both anchors on the parent's zero corner, the offset below is a plain position in
        // the canvas.
        rect->SetAnchors({0, 0}, {0, 0});
        // The centre is the corner plus half the size, divided by the scale to turn screen units
        // into canvas units. With x 100, width 400 and scale 2 the result is 150.
        rect->anchorOffset = glm::vec2(screen.x + screen.z / 2, screen.y + screen.w / 2) / scale;
    }
    if (button) {
        if (button->portraitButton) PromoPlace(*button->portraitButton, {0, 0});
        if (button->LandScapeButton) PromoPlace(*button->LandScapeButton, {0, 0});
        if (button->RimagePortrait) PromoPlace(button->RimagePortrait->object(), {0, 0});
        if (button->RimageLandScape) PromoPlace(button->RimageLandScape->object(), {0, 0});
        // The backdrop sits slightly low, by a quarter of 8% of the landscape height: 2 units for
        // a height of 100. The portrait one uses 12%, which gives 3.
        if (button->RimageLandScapeBackground)
            PromoPlace(button->RimageLandScapeBackground->object(),
                       {0, -((h2 * 1.08f - h2) * 0.25f)});
        if (button->RimagePortraitBackground)
            PromoPlace(button->RimagePortraitBackground->object(),
                       {0, -((h2 * 1.12f - h2) * 0.25f)});
        PromoPlace(button->object(), {0, 0});
    }
    // Switched off and on again once everything is placed; the frame ends up active even if it was
    // not before.
    frame.SetActiveFlag(false);
    frame.SetActiveFlag(true);
}

bool CanvasActive() {
    return AppPromoCanvas::instance && AppPromoCanvas::instance->object().activeFlag();
}

// Read from the settings on each call, so a purchase takes effect at the next show.
bool HideFlagSet(lf::Engine& engine) {
    return engine.Get<lf::Settings>().GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 0) !=
           0;
}

}  // namespace PromoFrames

void AppPromoCanvas::StartStep() {
    // The first canvas becomes the shared instance and the one that listens to Monitor. A later
    // one destroys itself if promotions are ready; otherwise it stays but never subscribes.
    if (!instance) {
        instance = this;
        engine().KeepAcrossSceneLoads(object());
        showToken_ = Monitor::OnShowAd.Add([this](int occasion) { OnShowingAd(occasion); });
        hideToken_ = Monitor::OnHideAd.Add([this] { OnHidingAd(); });
        subscribed_ = true;
    } else if (AppPromoTransform::isAdReadyStatic) {
        Destroy(object());
    }
}

void AppPromoCanvas::OnRemoved() {
    // A canvas that never subscribed holds no tokens of its own to remove.
    if (!subscribed_) return;
    Monitor::OnShowAd.Remove(showToken_);
    Monitor::OnHideAd.Remove(hideToken_);
    subscribed_ = false;
}

void AppPromoCanvas::OnShowingAd(int adTransform) {
    Log("OnshowingAd..." + std::to_string(adTransform));
    switch (adTransform) {
        case 0:
            ShowAd();
            break;
        case 1:
            ShowAd(gamePauseTransform);
            break;
        case 2:
            ShowAd(gameLostTransform);
            break;
        case 3:
            ShowAd(gameWonTransform);
            break;
        // Occasions outside 0 to 3 are ignored, and whatever is showing stays.
        default:
            break;
    }
}

void AppPromoCanvas::OnHidingAd() {
    HideAd();
}

void AppPromoCanvas::ShowAd() {
    if (PromoFrames::HideFlagSet(engine())) return;
    // Hiding has to come first: it parks the buttons and may switch the canvas off, and the lines
    // below undo both.
    HideAd();
    AppPromoTransform::isAdActive = true;
    object().SetActiveFlag(true);
    for (const auto& frame : AppPromoTransform::appPromoFramesStatic)
        if (AppPromoButton* button = PromoFrames::ButtonOf(frame))
            PromoPlace(button->object(), {0, 0});
}

void AppPromoCanvas::ShowAd(lf::Ref<lf::LayoutRect> adTransform) {
    if (PromoFrames::HideFlagSet(engine())) return;
    HideAd();
    // Both flags must be false before the routine starts, because changeAD ends at once if either
    // is set.
    AppPromoTransform::isAdActive = false;
    object().SetActiveFlag(true);
    isAdShowing = false;
    StartRoutine(changeAD(AppPromoTransform::ShowAdNumber, 0, adTransform));
}

void AppPromoCanvas::HideAd() {
    Log(std::to_string(AppPromoTransform::appPromoFramesStatic.size()));
    for (const auto& frame : AppPromoTransform::appPromoFramesStatic) {
        if (!frame) continue;
        PromoPlace(frame->object(), AppPromoButton::kParking);
        if (AppPromoButton* button = PromoFrames::ButtonOf(frame)) {
            if (button->portraitButton)
                PromoPlace(*button->portraitButton, AppPromoButton::kParking);
            if (button->LandScapeButton)
                PromoPlace(*button->LandScapeButton, AppPromoButton::kParking);
            if (button->RimagePortrait)
                PromoPlace(button->RimagePortrait->object(), AppPromoButton::kParking);
            if (button->RimageLandScape)
                PromoPlace(button->RimageLandScape->object(), AppPromoButton::kParking);
            PromoPlace(button->object(), AppPromoButton::kParking);
        }
    }
    // Before promotions are ready the canvas stays active and only the wish to hide is recorded.
    if (AppPromoTransform::isAdReadyStatic) {
        if (instance) instance->object().SetActiveFlag(false);
    } else {
        AppPromoTransform::hideAfterAdReady = true;
    }
}

// The index is unused, as the slot comes from ShowAdNumber. The rectangle reference is taken by
// value so that it is still there after the wait.
lf::Routine AppPromoCanvas::changeAD(int /*index*/, float delay,
                                     lf::Ref<lf::LayoutRect> adTransform) {
    co_await StaticCoroutine::WaitForRealTime(engine(), delay);
    // Tested after the wait, not before it, so that a show started in the meantime is noticed.
    if (AppPromoTransform::isAdActive || isAdShowing) co_return;
    isAdShowing = true;
    int& current = AppPromoTransform::ShowAdNumber;
    // A reference to the static is changed, so the step is kept for the next occasion. Slot 0
    // leads to 1, and 2 wraps to 0.
    current = (current + 1) % 3;
    if (!PromoFrames::CanvasActive()) {
        StartRoutine(changeAD(current, 1, adTransform));
        co_return;
    }
    // Parking all buttons first removes the previous slot's picture before the new one is laid
    // out.
    PromoFrames::ParkButtons();
    if (PromoFrames::Showable(current)) {
        PromoFrames::ActivatePictures(current);
        if (adTransform) PromoFrames::LayOut(current, *adTransform);
        StartRoutine(changeAD(current,
                              static_cast<float>(AppPromoTransform::changeAdAfterSecondsStatic),
                              adTransform));
        // Showable has already checked this index, so the lookup stays within the list. The
        // impression is counted once per layout.
        if (AppPromoButton* button = PromoFrames::ButtonOf(
                AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(current)]))
            button->IncreaseImpressionCount();
    } else {
        // There may be fewer than three frames, so the slot is checked before use. A frame with
        // nothing to show requests its kept picture address again.
        if (current < static_cast<int>(AppPromoTransform::appPromoFramesStatic.size()))
            if (AppPromoButton* button = PromoFrames::ButtonOf(
                    AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(current)]))
                button->GetTexture(button->imageURL, button->PromoAppDetailsIndex1);
        StartRoutine(changeAD(current, 1, adTransform));
    }
}

namespace {
// Lists the shared instance during static initialisation; the constant itself is never read.
[[maybe_unused]] const bool kAppPromoCanvasListed =
    GameStatics::Register(SharedFields("AppPromoCanvas").Add(SHARED(AppPromoCanvas, instance)));
}  // namespace
