/*
 * Derives a canvas's scale from the engine's current screen, and from that scale its size, its top
 * frame and the place of world points on it. Nothing is stored between calls, so a resized window
 * counts at once. The canvas is registered with UiSystem from OnEnabled until OnDisabled.
 */
#include "platform/gui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/gui/UiSystem.h"

namespace lf {

void Canvas::OnEnabled() {
    engine().Get<UiSystem>().Add(*this);
}
void Canvas::OnDisabled() {
    engine().Get<UiSystem>().Remove(*this);
}

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Sizes of zero or less have no usable logarithm; a scale of 1 keeps callers that divide by it
    // working.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float t = glm::clamp(match, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: a screen twice as wide and half as high as
    // the reference gives 1 and -1, so match 0.5 yields scale 1.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match, glm::vec2 minimum) {
    float scale = ScaleFor(screen, reference, match);
    // Without this second test an empty screen would pull the scale to 0 below, and size() divides
    // by it.
    if (screen.x <= 0 || screen.y <= 0) return scale;
    // A screen 600 pixels wide with a minimum of 800 units caps the scale at 0.75.
    if (minimum.x > 0) scale = std::min(scale, screen.x / minimum.x);
    if (minimum.y > 0) scale = std::min(scale, screen.y / minimum.y);
    return scale;
}

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1;
    const Screen& screen = engine().screen();
    return ScaleFor({screen.width, screen.height}, referenceResolution, matchWidthOrHeight,
                    minimumSize);
}

glm::vec2 Canvas::size() const {
    const Screen& screen = engine().screen();
    return glm::vec2(screen.width, screen.height) / scaleFactor();
}

RectFrame Canvas::frame() const {
    float scale = scaleFactor();
    RectFrame f;
    f.scale = glm::vec2(scale);
    f.rect = {0, 0, size()};
    return f;
}

bool Canvas::isRootCanvas() const {
    // Looks at every ancestor, since plain objects may stand between two canvases.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->object().Find<Canvas>()) return false;
    return true;
}

std::optional<glm::vec2> Canvas::WorldToCanvas(const glm::mat4& viewProjection,
                                               glm::vec3 world) const {
    glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    // Dividing by a negative w would mirror a point behind the camera onto the screen, and zero
    // cannot be divided by.
    if (clip.w <= 0) return std::nullopt;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const Screen& screen = engine().screen();
    glm::vec2 pixels = (ndc * 0.5f + 0.5f) * glm::vec2(screen.width, screen.height);
    return ScreenToCanvas(pixels);
}

}  // namespace lf
