/*
 * Default touch test and pixel placement for flat overlay elements, whose transform position is a
 * fraction of the screen.
 */
#include "platform/ui/GuiElement.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectFrame.h"

namespace lf {

bool GuiElement::HitTest(glm::vec2 screenPoint) {
    return RectContains(ScreenRect(engine().screen()), screenPoint);
}

glm::vec2 GuiElement::ViewportPixel(const Screen& screen) const {
    // On an 800 by 480 screen, position (0.5, 0.25) gives pixel (400, 120).
    glm::vec3 p = transform().position();
    return {p.x * static_cast<float>(screen.width), p.y * static_cast<float>(screen.height)};
}

}  // namespace lf
