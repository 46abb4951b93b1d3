/*
 * Gives three promotion frames their turns inside one scene rectangle. StartStep picks a frame
 * number and setFrame spawns the canvas after a short wait. A ready event, or a picture kept from
 * an earlier scene, then reaches adReady, which lays the frame out or requests its picture again.
 * From there changeAD keeps the rotation going by starting itself anew for the next turn.
 * ShowAdNumber, the frame list and isAdActive are static and outlive a scene load, while
 * showingAds starts afresh with each object.
 */
#include "promo/AppPromoTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/Settings.h"
#include "promo/AppPromoButton.h"
#include "state/GameStatics.h"

void AppPromoTransform::SetUp() {
    isAppAndroid = isAndroid;
    delayBetweenAdSecondsStatic = delayBetweenAdSeconds;
    changeAdAfterSecondsStatic = changeAdAfterSeconds;
    AppIDStatic = AppID;
    DeletePrefsStatic = DeletePrefs;
}

void AppPromoTransform::OnEnabled() {
    // The handler captures this, so it has to be removed by its token on disabling. The flag keeps
    // a repeated call from adding a second handler whose token would overwrite the first.
    if (subscribed_) return;
    readyToken_ = AppPromoButton::adReadyEvent.Add([this](int index) { adReady(index); });
    subscribed_ = true;
}

void AppPromoTransform::OnDisabled() {
    if (!subscribed_) return;
    AppPromoButton::adReadyEvent.Remove(readyToken_);
    subscribed_ = false;
}

void AppPromoTransform::StartStep() {
    // Advances before showing: the initial 2 gives (2 + 1) % 3 = 0, so the first display begins
    // with frame 0.
    ShowAdNumber = (ShowAdNumber + 1) % 3;
    StartRoutine(setFrame());
    if (DeletePrefs) engine().Get<lf::Settings>().DeleteAll();
}

lf::Routine AppPromoTransform::setFrame() {
    co_await lf::Seconds{0.3};
    if (!appPromoCanvasTemplate) co_return;
    lf::SceneObject& made = engine().Spawn(appPromoCanvasTemplate);
    made.SetActiveFlag(true);
    appPromoCanvas = made.Find<AppPromoCanvas>();
    framePosition = Find<lf::LayoutRect>();
    if (framePosition) {
        width = framePosition->sizeOffset.x;
        height = framePosition->sizeOffset.y;
    }
    if (!appPromoCanvas) co_return;
    // An empty list marks the first run. The resize to three keeps each ShowAdNumber from 0 to 2 a
    // valid index even if the canvas lists fewer frames.
    if (appPromoFramesStatic.empty()) {
        appPromoFramesStatic = appPromoCanvas->appPromoFrames;
        appPromoFramesStatic.resize(3);
        PromoFrames::ParkButtons();
    } else if (AppPromoButton* kept = PromoFrames::ButtonOf(
                   appPromoFramesStatic[static_cast<std::size_t>(ShowAdNumber)])) {
        // Either orientation's picture is enough; a kept frame that has one goes to adReady
        // directly instead of waiting for a ready event.
        const bool hasPicture = (kept->RimageLandScape && kept->RimageLandScape->texture) ||
                                (kept->RimagePortrait && kept->RimagePortrait->texture);
        if (hasPicture) {
            for (const auto& frame : appPromoCanvas->appPromoFrames)
                if (AppPromoButton* button = PromoFrames::ButtonOf(frame))
                    PromoPlace(button->object(), {0, 0});
            adReady(ShowAdNumber);
        }
    }
}

void AppPromoTransform::ReloadPicture(int index) {
    if (index < 0 || index >= static_cast<int>(appPromoFramesStatic.size())) return;
    if (AppPromoButton* button =
            PromoFrames::ButtonOf(appPromoFramesStatic[static_cast<std::size_t>(index)]))
        button->GetTexture(button->imageURL, button->PromoAppDetailsIndex1);
}

void AppPromoTransform::adReady(int index) {
    if (PromoFrames::HideFlagSet(engine())) return;
    if (!hideAfterAdReady && AppPromoCanvas::instance) AppPromoCanvas::instance->HideAd();
    // With the canvas inactive the attempt is put off by a full turn, and showingAds stays as it
    // was.
    if (!PromoFrames::CanvasActive()) {
        StartRoutine(changeAD(ShowAdNumber, static_cast<float>(changeAdAfterSeconds)));
        return;
    }
    // Suppose ShowAdNumber is 0 and nothing shows yet. An event for 0 lays out frame 0, counts the
    // impression and leaves the next turn to changeAD after the usual delay. An event for 2 falls
    // through: picture 2 is requested again, and changeAD with delay 0 moves on to frame 1.
    if (index == ShowAdNumber && isAdActive && !showingAds && PromoFrames::Showable(index)) {
        showingAds = true;
        if (framePosition) PromoFrames::LayOut(index, *framePosition);
        if (AppPromoButton* button =
                PromoFrames::ButtonOf(appPromoFramesStatic[static_cast<std::size_t>(index)]))
            button->IncreaseImpressionCount();
        StartRoutine(changeAD(ShowAdNumber, static_cast<float>(changeAdAfterSeconds)));
        isAdReadyStatic = true;
        return;
    }
    if (showingAds) return;
    showingAds = true;
    ReloadPicture(index);
    StartRoutine(changeAD(ShowAdNumber, 0));
}

// The index is ignored; the frame comes from the shared ShowAdNumber after the wait. A set hide
// flag or a cleared isAdActive ends the chain, because no further routine is started.
lf::Routine AppPromoTransform::changeAD(int /*index*/, float delay) {
    co_await lf::Seconds{delay};
    if (PromoFrames::HideFlagSet(engine())) co_return;
    if (!hideAfterAdReady && AppPromoCanvas::instance) AppPromoCanvas::instance->HideAd();
    if (!isAdActive) co_return;
    if (!PromoFrames::CanvasActive()) {
        StartRoutine(changeAD(ShowAdNumber, static_cast<float>(changeAdAfterSeconds)));
        co_return;
    }
    ShowAdNumber = (ShowAdNumber + 1) % 3;
    PromoFrames::ParkButtons();
    if (PromoFrames::Showable(ShowAdNumber)) {
        PromoFrames::ActivatePictures(ShowAdNumber);
        // framePosition is static and may hold another object's rectangle, so it is looked up
        // again on this one.
        framePosition = Find<lf::LayoutRect>();
        if (framePosition) PromoFrames::LayOut(ShowAdNumber, *framePosition);
        StartRoutine(changeAD(ShowAdNumber, static_cast<float>(changeAdAfterSeconds)));
        if (AppPromoButton* button =
                PromoFrames::ButtonOf(appPromoFramesStatic[static_cast<std::size_t>(ShowAdNumber)]))
            button->IncreaseImpressionCount();
    } else {
        // Without a picture to show, it is requested again and the next try comes after one
        // second, with the following frame, since changeAD advances first.
        ReloadPicture(ShowAdNumber);
        StartRoutine(changeAD(ShowAdNumber, 1));
    }
}

void AppPromoTransform::showAd() {
    isAdActive = true;
}

void AppPromoTransform::HideAd() {
    // Lowering the flag also makes a waiting changeAD end when it wakes; otherwise it would lay
    // out a frame again after the parking below.
    isAdActive = false;
    for (const auto& frame : appPromoFramesStatic) {
        AppPromoButton* button = PromoFrames::ButtonOf(frame);
        if (!button) continue;
        if (button->portraitButton) PromoPlace(*button->portraitButton, AppPromoButton::kParking);
        if (button->LandScapeButton) PromoPlace(*button->LandScapeButton, AppPromoButton::kParking);
        if (button->RimagePortrait)
            PromoPlace(button->RimagePortrait->object(), AppPromoButton::kParking);
        if (button->RimageLandScape)
            PromoPlace(button->RimageLandScape->object(), AppPromoButton::kParking);
        PromoPlace(button->object(), AppPromoButton::kParking);
    }
}

void AppPromoTransform::inAppPurchased_RemoveAds() {
    engine().Get<lf::Settings>().SetInt(isInAppPurchased, 1);
}

namespace {
// Initialising this constant performs the registration, so no function has to call it. Each static
// field of the class is listed, and a new one belongs here too.
[[maybe_unused]] const bool kAppPromoTransformListed =
    GameStatics::Register(SharedFields("AppPromoTransform")
                              .Add(SHARED(AppPromoTransform, ShowAdNumber))
                              .Add(SHARED(AppPromoTransform, appPromoFramesStatic))
                              .Add(SHARED(AppPromoTransform, instance))
                              .Add(SHARED(AppPromoTransform, appPromoCanvas))
                              .Add(SHARED(AppPromoTransform, isAppAndroid))
                              .Add(SHARED(AppPromoTransform, width))
                              .Add(SHARED(AppPromoTransform, height))
                              .Add(SHARED(AppPromoTransform, AppIDStatic))
                              .Add(SHARED(AppPromoTransform, framePosition))
                              .Add(SHARED(AppPromoTransform, isInAppPurchased))
                              .Add(SHARED(AppPromoTransform, hideFirstFewTimes))
                              .Add(SHARED(AppPromoTransform, hideNumberOfTimesInBegining))
                              .Add(SHARED(AppPromoTransform, changeAdAfterSecondsStatic))
                              .Add(SHARED(AppPromoTransform, delayBetweenAdSecondsStatic))
                              .Add(SHARED(AppPromoTransform, DeletePrefsStatic))
                              .Add(SHARED(AppPromoTransform, isAdActive))
                              .Add(SHARED(AppPromoTransform, isAdReadyStatic))
                              .Add(SHARED(AppPromoTransform, hideAfterAdReady)));
}  // namespace
