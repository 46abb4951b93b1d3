/*
 * Builds the objects that show promotions: a canvas template with frames and anchors, and a
 * rectangle for a scene's own canvas. Canvas only describes what to build; its work runs when the
 * template is spawned, and it then registers the anchors and frames with the AppPromoCanvas on the
 * root. InSceneDisplay hands such a template to the AppPromoTransform it creates, together with
 * the settings from the same PromoConfig.
 */
#include "scenes/PromoTemplates.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/images/GifPlayer.h"
#include "promo/AppPromoButton.h"
#include "promo/AppPromoCanvas.h"
#include "promo/AppPromoFrame.h"
#include "promo/AppPromoTransform.h"
#include "promo/PromoClickArea.h"
#include "scenes/UiKit.h"

namespace PromoTemplates {

namespace {

// Over the hub's panels, under the purchase dialog.
constexpr int kSortingOrder = 20;
// The in-scene rectangle, in design units; the overlay frames take the same size.
constexpr glm::vec2 kFrameSize{240, 150};

// Touches pass through the picture, so a tap reaches the click area and is not swallowed by
// artwork.
lf::UiRawImage& Picture(lf::SceneObject& parent, const std::string& name) {
    lf::SceneObject& o = UiKit::Element(parent, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& raw = o.Add<lf::UiRawImage>();
    raw.catchesTouches = false;
    raw.color = {1, 1, 1, 0};  // clear until the button puts a picture in place
    return raw;
}

// Clear, so it hides nothing, but unlike Picture it leaves the image's touch setting alone.
lf::SceneObject& ClickArea(lf::SceneObject& parent, const std::string& name) {
    lf::SceneObject& o = UiKit::Element(parent, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
    o.Add<lf::UiRawImage>().color = {1, 1, 1, 0};
    o.Add<PromoClickArea>();
    return o;
}

// The frame starts at the parking position, and its button is a child of the same size, so moving
// the frame carries the pictures and click areas with it.
lf::SceneObject& Frame(lf::SceneObject& canvas, int index, const PromoConfig& config) {
    const std::string n = std::to_string(index);
    lf::SceneObject& frame =
        UiKit::Element(canvas, "PromoFrame" + n, {0, 0}, AppPromoButton::kParking, kFrameSize);
    frame.Add<AppPromoFrame>();
    lf::SceneObject& buttonObject =
        UiKit::Element(frame, "PromoButton" + n, {0.5f, 0.5f}, {0, 0}, kFrameSize);
    auto& button = buttonObject.Add<AppPromoButton>();
    button.adNumber = index;
    button.config = config;
    // Back to front: the backdrops, the pictures, the clickable areas.
    const auto backdrop =
        UiKit::RoundedRect(264, 136, 16, {0.10f, 0.13f, 0.22f, 0.92f}, {0.05f, 0.07f, 0.12f, 0.92f},
                           {1, 0.8f, 0.3f, 0.9f}, 3);
    // Creation order is drawing order here, so a new layer has to be made at the right point in
    // this sequence.
    lf::UiRawImage& landscapeBack = Picture(buttonObject, "LandscapeBackdrop");
    landscapeBack.texture = backdrop;
    lf::UiRawImage& portraitBack = Picture(buttonObject, "PortraitBackdrop");
    portraitBack.texture = backdrop;
    lf::UiRawImage& portrait = Picture(buttonObject, "PortraitPicture");
    portrait.object().Add<lf::GifPlayer>();
    portrait.object().Add<PortraitRawImage>();
    lf::UiRawImage& landscape = Picture(buttonObject, "LandscapePicture");
    landscape.object().Add<lf::GifPlayer>();
    landscape.object().Add<LandscapeRawImage>();
    // The button works through these references, so each has to point at the object of its own
    // orientation.
    button.RimagePortrait = portrait;
    button.RimageLandScape = landscape;
    button.RimageLandScapeBackground = landscapeBack;
    button.RimagePortraitBackground = portraitBack;
    button.portraitButton = ClickArea(buttonObject, "PortraitClick");
    button.LandScapeButton = ClickArea(buttonObject, "LandscapeClick");
    return frame;
}

// Element has to leave a LayoutRect on the object, as the result of Find is dereferenced straight
// away. The anchor has a frame's size and draws nothing.
lf::LayoutRect& Anchor(lf::SceneObject& canvas, const std::string& name, glm::vec2 at) {
    return *UiKit::Element(canvas, name, {0.5f, 0.5f}, at, kFrameSize).Find<lf::LayoutRect>();
}

}  // namespace

// The lambda keeps its own copy of the config, because the template may be spawned after the
// caller's object is gone.
lf::Template Canvas(const PromoConfig& config) {
    return lf::Template("AppPromoCanvas", [config](lf::SceneObject& root) {
        auto& canvas = root.Add<lf::Canvas>();
        canvas.ScaleWithScreenSize({1280, 720}, 0.5f);
        canvas.sortingOrder = kSortingOrder;
        root.Add<lf::LayoutRect>();
        auto& promo = root.Add<AppPromoCanvas>();
        // Beside the pause card, and in the right margin of the result cards.
        promo.gamePauseTransform = Anchor(root, "PauseAnchor", {460, 0});
        // The three result anchors hold the same offset but stay separate objects, so one can be
        // moved without the others.
        promo.gameLostTransform = Anchor(root, "LostAnchor", {515, -20});
        promo.gameWonTransform = Anchor(root, "WonAnchor", {515, -20});
        promo.gameCrashTransform = Anchor(root, "CrashAnchor", {515, -20});
        for (int i = 0; i < 3; ++i)
            promo.appPromoFrames.push_back(Frame(root, i, config).Find<AppPromoFrame>());
    });
}

// The object passed in has to carry a canvas already, since only a rectangle is added beneath it,
// placed from the corner and not from the middle.
void InSceneDisplay(lf::SceneObject& sceneRoot, const PromoConfig& config) {
    lf::SceneObject& canvas = sceneRoot;
    lf::SceneObject& rect =
        UiKit::Element(canvas, "AppPromoTransform", {0, 0}, {150, 200}, kFrameSize);
    auto& display = rect.Add<AppPromoTransform>();
    // This is the function above, not the lf::Canvas component. It gives the display a template,
    // and no frame exists yet at this point.
    display.appPromoCanvasTemplate = Canvas(config);
    display.isAndroid = config.android;
    display.AppID = config.appId;
    display.changeAdAfterSeconds = config.changeAdAfterSeconds;
}

}  // namespace PromoTemplates
