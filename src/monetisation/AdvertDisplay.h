#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lf {
class SceneObject;
struct Image;
class LayoutRect;
class UiImage;
class UiRawImage;
class UiText;
struct AdvertCard;
}  // namespace lf

// Draws the adverts of a network that leaves drawing to the game (the desktop one) in the
// game's own look: the banner as a strip across the screen at its anchor, an interstitial
// as a full-screen card whose close button comes after a short wait, a rewarded video as
// an animated card with its countdown, a skip button and then a close button. A tap on
// close (or Esc) goes to the network; the full-screen backdrop takes every other tap, so
// nothing behind it is pressed.
class AdvertDisplay : public lf::Behaviour {
public:
    using Picture = std::shared_ptr<const lf::Image>;

    // The banner strip and its parts.
    lf::Ref<lf::SceneObject> banner;
    lf::Ref<lf::UiText> bannerHeading;
    lf::Ref<lf::UiText> bannerBody;
    lf::Ref<lf::UiText> bannerAction;
    lf::Ref<lf::UiRawImage> bannerPicture;
    lf::Ref<lf::UiImage> bannerAccent;
    float bannerHeight = 40;  // design units

    // The full-screen advert and its parts.
    lf::Ref<lf::SceneObject> fullScreen;
    lf::Ref<lf::SceneObject> card;
    lf::Ref<lf::UiText> kindLabel;
    lf::Ref<lf::UiText> heading;
    lf::Ref<lf::UiText> body;
    lf::Ref<lf::UiText> action;
    lf::Ref<lf::UiRawImage> picture;
    lf::Ref<lf::UiImage> accent;
    lf::Ref<lf::UiText> timer;
    lf::Ref<lf::SceneObject> progress;  // the rewarded video's bar
    lf::Ref<lf::LayoutRect> progressFill;
    lf::Ref<lf::SceneObject> closeButton;
    lf::Ref<lf::UiText> closeLabel;

    // The picture the game paints for an advert's picture name; null for none.
    std::function<Picture(const std::string&)> pictures;

protected:
    void LateFrameStep() override;

private:
    void ShowBanner();
    void ShowFullScreen();
    void Tapped();
    Picture PictureFor(const std::string& name);

    std::map<std::string, Picture> made_;
    bool upLastFrame_ = false;
};
