/*
 * Works out a button's press rectangle and tests points against it. Of builds the rectangle from
 * the current screen rect, with RestFactor undoing any scaling in progress; Takes then combines
 * the cheap Contains test with a ray cast through the UI.
 */
#include "ui/widgets/ButtonHitArea.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiGraphic.h"
#include "platform/gui/UiSystem.h"

namespace {
// A scale near zero cannot be divided by, so the size is then left as it is.
float RestFactor(float rest, float now) {
    return std::abs(now) > 1e-6f ? rest / now : 1.0f;
}
}  // namespace

ButtonHitArea ButtonHitArea::Of(const lf::LayoutRect& rect, glm::vec3 restScale) {
    glm::vec4 r = rect.ScreenRect();
    glm::vec3 now = rect.object().transform().localScale();
    ButtonHitArea area;
    area.centre = {r.x + r.z / 2, r.y + r.w / 2};
    // A button 80 wide on screen at scale 0.8, with rest scale 1, counts as 80 * 1 / 0.8 = 100
    // wide.
    area.size = {std::abs(r.z) * RestFactor(restScale.x, now.x),
                 std::abs(r.w) * RestFactor(restScale.y, now.y)};
    return area;
}

bool ButtonHitArea::Contains(glm::vec2 point) const {
    glm::vec2 low = centre - size / 2.0f;
    glm::vec2 high = centre + size / 2.0f;
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

bool ButtonHitArea::Takes(lf::SceneObject& button, glm::vec2 point) const {
    if (!Contains(point)) return false;
    // A button that draws nothing touchable of its own cannot be covered by its own test.
    bool catches = false;
    button.ForEachComponent<lf::UiGraphic>([&catches](lf::UiGraphic& g) {
        catches = catches || (g.catchesTouches && g.runningInScene());
    });
    if (!catches) return true;
    lf::Component* top = button.engine().Get<lf::UiSystem>().CastRay(point);
    // Hitting nothing also counts as reaching the button.
    return !top || top->object().transform().IsChildOf(button.transform());
}
