#include "play/MoveScore.h"

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiText.h"

namespace {
constexpr float kRise = 150;
constexpr float kFadePerSecond = 0.2f * 3;
}  // namespace

void MoveScore::Awake() {
    if (transform().childCount() > 0) {
        lf::GameObject& child = transform().GetChild(0)->gameObject();
        rectTransform = child.GetComponent<lf::RectTransform>();
        label = child.GetComponent<lf::UiText>();
    }
    ResetText();
}

void MoveScore::ResetText() {
    if (!rectTransform) return;
    lf::Random& random = engine().random();
    rectTransform->anchoredPosition = {static_cast<float>(random.Range(-100, 100)),
                                       static_cast<float>(random.Range(-20, 150))};
}

void MoveScore::Update() {
    if (!label || !rectTransform) return;
    float dt = engine().time().deltaTime();
    if (label->color.a > 0) {
        glm::vec2 at = rectTransform->anchoredPosition;
        rectTransform->anchoredPosition = glm::mix(at, at + glm::vec2(0, kRise), dt);
        label->color.a -= dt * kFadePerSecond;
    }
    if (label->color.a <= 0) {
        gameObject().SetActive(false);
        ResetText();
    }
}
