/*
 * Moves and fades a child label each frame, then switches the object off and picks the next random
 * spot. Nothing here restores the alpha: a relaunch must do it, as ScoreLabelPool does by setting
 * a colour with alpha 1.
 */
#include "play/MoveScore.h"

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiText.h"

namespace {
constexpr float kRise = 150;
// From alpha 1 the fade lasts about 1.67 s, in which the label rises some 250 units.
constexpr float kFadePerSecond = 0.2f * 3;
}  // namespace

void MoveScore::SetUp() {
    if (transform().childCount() > 0) {
        lf::SceneObject& child = transform().GetChild(0)->object();
        rectTransform = child.Find<lf::LayoutRect>();
        label = child.Find<lf::UiText>();
    }
    ResetText();
}

void MoveScore::ResetText() {
    if (!rectTransform) return;
    lf::Random& random = engine().random();
    rectTransform->anchorOffset = {static_cast<float>(random.Range(-100, 100)),
                                   static_cast<float>(random.Range(-20, 150))};
}

void MoveScore::FrameStep() {
    if (!label || !rectTransform) return;
    float dt = engine().time().frameTime();
    if (label->color.a > 0) {
        glm::vec2 at = rectTransform->anchorOffset;
        // Mixing by dt towards a point kRise above gives a steady 150 units per second.
        rectTransform->anchorOffset = glm::mix(at, at + glm::vec2(0, kRise), dt);
        label->color.a -= dt * kFadePerSecond;
    }
    if (label->color.a <= 0) {
        object().SetActiveFlag(false);
        ResetText();
    }
}
