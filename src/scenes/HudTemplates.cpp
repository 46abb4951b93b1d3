#include "scenes/HudTemplates.h"

#include <memory>

#include "content/Palette.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/gui/UiText.h"
#include "platform/render/Image.h"
#include "play/MoveScore.h"

namespace HudTemplates {

namespace {

void BuildScoreLabel(lf::SceneObject& root) {
    auto& rect = root.Add<lf::LayoutRect>();
    // Floats up from just above the player's gun over the road ahead, and has faded before
    // it could reach the counters along the top.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchorOffset = {0, -160};
    lf::SceneObject& child = root.engine().CreateObject("Text", &root.transform());
    auto& textRect = child.Add<lf::LayoutRect>();
    textRect.sizeOffset = {260, 70};
    auto& text = child.Add<lf::UiText>();
    text.fontSize = 44;
    text.fontStyle = lf::FontStyle::Bold;
    text.alignment = lf::TextAnchor::MiddleCenter;
    text.catchesTouches = false;
    // Some of the reward colours are dark: a rim keeps every one readable on a dusk sky.
    text.contrastOutline = 2;
    root.Add<MoveScore>();
}

void BuildHealthBlinker(lf::SceneObject& root) {
    auto img = std::make_shared<lf::Image>();
    img->width = img->height = 1;
    glm::vec3 c = Palette::hurtRed * 255.0f;
    img->rgba = {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                 static_cast<std::uint8_t>(c.b), 110};
    auto& picture = root.Add<lf::OverlayPicture>();
    picture.texture = img;
    picture.catchesTouches = false;
}

}  // namespace

const lf::Template& ScoreLabel() {
    static const lf::Template prefab("ScoreLabel", BuildScoreLabel);
    return prefab;
}

const lf::Template& HealthBlinker() {
    static const lf::Template prefab("HealthBlinker", BuildHealthBlinker);
    return prefab;
}

}  // namespace HudTemplates
