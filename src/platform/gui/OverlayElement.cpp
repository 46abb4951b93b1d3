/*
 * Registers the overlay with UiSystem from OnEnabled until OnDisabled, and turns its viewport
 * position into pixels for drawing and hit tests.
 */
#include "platform/gui/OverlayElement.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/gui/RectFrame.h"
#include "platform/gui/UiSystem.h"

namespace lf {

void OverlayElement::OnEnabled() {
    engine().Get<UiSystem>().Add(*this);
}
void OverlayElement::OnDisabled() {
    engine().Get<UiSystem>().Remove(*this);
}

bool OverlayElement::HitTest(glm::vec2 screenPoint) {
    return RectContains(ScreenRect(engine().screen()), screenPoint);
}

// A y of 0.25 on a screen 720 high gives 180, counted from the bottom.
glm::vec2 OverlayElement::ViewportPixel(const Screen& screen) const {
    glm::vec3 p = transform().position();
    return {p.x * static_cast<float>(screen.width), p.y * static_cast<float>(screen.height)};
}

}  // namespace lf
