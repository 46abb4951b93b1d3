/*
 * Registers the element with UiSystem from OnEnable until OnDisable, and tests touches against the
 * rect it covers on the current screen.
 */
#include "platform/gui/GuiElement.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/gui/RectFrame.h"
#include "platform/gui/UiSystem.h"

namespace lf {

void GuiElement::OnEnable() {
    engine().Get<UiSystem>().Add(*this);
}
void GuiElement::OnDisable() {
    engine().Get<UiSystem>().Remove(*this);
}

bool GuiElement::HitTest(glm::vec2 screenPoint) {
    return RectContains(ScreenRect(engine().screen()), screenPoint);
}

// An x of 0.5 on a screen 1280 wide gives 640; values outside 0..1 are not clamped.
glm::vec2 GuiElement::ViewportPixel(const Screen& screen) const {
    glm::vec3 p = transform().position();
    return {p.x * static_cast<float>(screen.width), p.y * static_cast<float>(screen.height)};
}

}  // namespace lf
