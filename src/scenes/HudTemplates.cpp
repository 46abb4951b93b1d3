#include "scenes/HudTemplates.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GuiTexture.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiText.h"
#include "platform/render/Image.h"
#include "play/MoveScore.h"
#include "scenes/Palette.h"

namespace HudTemplates {

namespace {

void BuildScoreLabel(lf::GameObject& root) {
    auto& rect = root.AddComponent<lf::RectTransform>();
    // Floats up from just above the middle of the screen, over the road ahead.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = {0, 40};
    lf::GameObject& child = root.engine().CreateObject("Text", &root.transform());
    auto& textRect = child.AddComponent<lf::RectTransform>();
    textRect.sizeDelta = {260, 70};
    auto& text = child.AddComponent<lf::UiText>();
    text.fontSize = 44;
    text.fontStyle = lf::FontStyle::Bold;
    text.alignment = lf::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    root.AddComponent<MoveScore>();
}

void BuildHealthBlinker(lf::GameObject& root) {
    auto img = std::make_shared<lf::Image>();
    img->width = img->height = 1;
    glm::vec3 c = Palette::hurtRed * 255.0f;
    img->rgba = {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                 static_cast<std::uint8_t>(c.b), 110};
    auto& picture = root.AddComponent<lf::GuiTexture>();
    picture.texture = img;
    picture.raycastTarget = false;
}

}  // namespace

const lf::Prefab& ScoreLabel() {
    static const lf::Prefab prefab("ScoreLabel", BuildScoreLabel);
    return prefab;
}

const lf::Prefab& HealthBlinker() {
    static const lf::Prefab prefab("HealthBlinker", BuildHealthBlinker);
    return prefab;
}

}  // namespace HudTemplates
