/*
 * Copies the advert service's current state onto the game's own UI once a frame. LateFrameStep
 * lays out the banner strip, then the full-screen card; the card first passes taps and Esc to the
 * service through Tapped, and is filled in from whatever the service shows after that. Labels and
 * active flags are written only where they differ, and pictures are made once per name and kept in
 * made_.
 */
#include "monetisation/AdvertDisplay.h"

#include <cmath>
#include <string>

#include "platform/ads/AdvertContent.h"
#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"

namespace {

void SetText(const lf::Ref<lf::UiText>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// Shows `picture` as large as its box allows without stretching it.
void Fit(lf::UiRawImage& image, glm::vec2 box) {
    auto* rect = image.object().Find<lf::LayoutRect>();
    if (!rect || !image.texture || image.texture->width <= 0 || image.texture->height <= 0) return;
    const float aspect =
        static_cast<float>(image.texture->width) / static_cast<float>(image.texture->height);
    // In a box of 300 by 170 (aspect about 1.76), a 600 by 300 picture is limited by width and
    // becomes 300 by 150, while a square one is limited by height and becomes 170 by 170.
    rect->sizeOffset = aspect > box.x / box.y ? glm::vec2(box.x, box.x / aspect)
                                              : glm::vec2(box.y * aspect, box.y);
}

void SetActiveFlag(const lf::Ref<lf::SceneObject>& object, bool active) {
    if (object && object->activeFlag() != active) object->SetActiveFlag(active);
}

// Climbs from the hit object through its parents, so a tap on a label inside a button counts as a
// tap on the button. A null hit or target gives false.
bool Within(const lf::SceneObject* hit, const lf::SceneObject* target) {
    for (const lf::Transform* t = hit ? &hit->transform() : nullptr; t && target; t = t->parent())
        if (&t->object() == target) return true;
    return false;
}

// Whole seconds left, counted up: "3" until the last second is under way.
std::string Seconds(float left) {
    return std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace

AdvertDisplay::Picture AdvertDisplay::PictureFor(const std::string& name) {
    if (name.empty() || !pictures) return nullptr;
    auto found = made_.find(name);
    // A null picture is stored too, so a name the game has no picture for is asked about only
    // once.
    if (found == made_.end()) found = made_.emplace(name, pictures(name)).first;
    return found->second;
}

// After every FrameStep, so a banner made, hidden or shown this frame shows as it is now.
void AdvertDisplay::LateFrameStep() {
    ShowBanner();
    ShowFullScreen();
}

void AdvertDisplay::ShowBanner() {
    lf::AdvertService* service = engine().Find<lf::AdvertService>();
    const lf::Banner* shown = nullptr;
    // The loop runs to the end, so of several visible banners with a card the last one is drawn.
    if (service)
        for (const lf::Banner& b : service->banners())
            if (b.visible && service->BannerCard(b.id)) shown = &b;
    SetActiveFlag(banner, shown != nullptr);
    if (!shown || !banner) return;
    const lf::AdvertCard& ad = *service->BannerCard(shown->id);
    auto* rect = banner->Find<lf::LayoutRect>();
    // Anchors count three to a row: value 4 gives row 1, the middle, and its column is dropped.
    // The same y serves as anchor and pivot, which keeps the strip inside the screen at the upper
    // and lower edges.
    const int row = static_cast<int>(shown->anchor) / 3;  // upper, middle, lower
    const float y = row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f;
    // Full width whatever its column: the network's full-width size.
    rect->SetAnchors({0, y}, {1, y});
    rect->pivot = {0.5f, y};
    rect->anchorOffset = {0, 0};
    rect->sizeOffset = {0, bannerHeight};
    SetText(bannerHeading, ad.heading);
    SetText(bannerBody, ad.body);
    SetText(bannerAction, ad.action.empty() ? "OPEN" : ad.action);
    if (bannerAccent) bannerAccent->color = glm::vec4(ad.accent, 1);
    if (bannerPicture) {
        bannerPicture->texture = PictureFor(ad.picture);
        bannerPicture->SetEnabled(bannerPicture->texture != nullptr);
        Fit(*bannerPicture, {56, 34});
    }
}

void AdvertDisplay::ShowFullScreen() {
    lf::AdvertService* service = engine().Find<lf::AdvertService>();
    const lf::ShownAdvert* shown = service ? service->Shown() : nullptr;
    SetActiveFlag(fullScreen, shown != nullptr);
    // Only an advert that was already up takes this frame's taps and keys: the Esc or tap
    // that brought it up (a pause, a button) is not an answer to it.
    const bool wasUp = upLastFrame_;
    upLastFrame_ = shown != nullptr;
    if (!shown) return;
    if (wasUp) Tapped();
    // Tapped may have ended the advert or brought up another, so the pointer taken before it is
    // not used again.
    shown = service->Shown();
    if (!shown) {
        // The card was switched on above for an advert that is now gone, so it is hidden again
        // within the same frame.
        SetActiveFlag(fullScreen, false);
        return;
    }
    const bool video = shown->kind == lf::AdvertKind::rewardedVideo;
    // The card can be null: the advert then shows with blank heading and body, "OPEN" and a
    // default accent colour.
    const lf::AdvertCard* ad = shown->card;
    SetText(kindLabel, video ? "REWARDED VIDEO" : "ADVERT");
    SetText(heading, ad ? ad->heading : "");
    SetText(body, ad ? ad->body : "");
    SetText(action, ad && !ad->action.empty() ? ad->action : "OPEN");
    const glm::vec3 colour = ad ? ad->accent : glm::vec3(1, 0.72f, 0.2f);
    if (accent) accent->color = glm::vec4(colour, 1);
    if (picture) {
        picture->texture = ad ? PictureFor(ad->picture) : nullptr;
        picture->SetEnabled(picture->texture != nullptr);
        Fit(*picture, {300, 170});
        // A video moves: its picture bobs and breathes while it plays.
        const float t = shown->elapsed;
        // While playing, the picture moves 10 either side of its offset of 40 and scales between
        // 0.94 and 1.06; once the video can be closed it rests at 40 and 1.
        const bool playing = video && !shown->canClose();
        const float bob = playing ? std::sin(t * 3.2f) * 10 : 0;
        const float breathe = playing ? 1 + 0.06f * std::sin(t * 5.1f) : 1;
        if (auto* r = picture->object().Find<lf::LayoutRect>()) r->anchorOffset.y = 40 + bob;
        picture->transform().SetLocalScale(glm::vec3(breathe, breathe, 1));
    }
    SetActiveFlag(progress, video);
    if (video && progressFill) {
        // An elapsed 15 of 30 seconds fills the bar to 0.5. A duration of zero counts as done,
        // which avoids dividing by it.
        const float done =
            shown->duration > 0 ? std::min(shown->elapsed / shown->duration, 1.0f) : 1;
        progressFill->anchorMax = {done, 1};
    }
    // An empty `close` hides the button at the end of this method, and Tapped ignores a hidden
    // button, so these texts also decide when a tap can close the advert.
    std::string wait;
    std::string close;
    if (video) {
        if (shown->canClose()) {
            wait = "REWARD EARNED";
            close = "CLOSE";
        } else {
            wait = "REWARD IN " + Seconds(shown->remaining());
            if (shown->canSkip()) close = "SKIP";
        }
    } else if (shown->canClose()) {
        close = "CLOSE";
    } else {
        wait = "CLOSE IN " + Seconds(shown->closeAfter - shown->elapsed);
    }
    SetText(timer, wait);
    SetText(closeLabel, close);
    SetActiveFlag(closeButton, !close.empty());
}

void AdvertDisplay::Tapped() {
    lf::AdvertService& service = engine().Get<lf::AdvertService>();
    lf::Input& input = engine().Get<lf::Input>();
    // Esc goes to the service whether or not the close button is up, and ends the handling of this
    // frame's touches.
    if (input.GetKeyDown("escape")) {
        service.Dismiss();
        return;
    }
    for (const lf::Touch& touch : input.touches()) {
        // Only the frame in which a touch begins counts, so a finger held down does not act again
        // each frame.
        if (touch.phase != lf::TouchPhase::Began) continue;
        lf::Component* hit = engine().Get<lf::UiSystem>().CastRay(touch.position);
        const lf::SceneObject* on = hit ? &hit->object() : nullptr;
        // The close button is tested before the card, so where it sits inside the card a tap on it
        // does not also count as a click on the advert.
        if (closeButton && closeButton->activeFlag() && Within(on, closeButton.Get())) {
            service.Dismiss();
            return;
        }
        if (Within(on, card.Get())) service.Click();
    }
}
