#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/gui/RectFrame.h"

namespace lf {

// The root of a tree of screen UI, drawn as an overlay over the 3D view. Canvases draw in
// sortingOrder (higher on top). A canvas below another canvas is just part of that tree.
//
// With ScaleWithScreenSize the UI is laid out in design units of `referenceResolution`:
// the scale blends, logarithmically, between fitting the width (match 0) and fitting the
// height (match 1), so the canvas rect is the screen size divided by that scale.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1;  // used by ConstantPixelSize
    glm::vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    // With ScaleWithScreenSize: the least room, in design units, the canvas keeps on any screen
    // shape. Where the blend would leave less (a tall window's width, a wide one's height) the
    // scale drops until it fits, so a layout made for this size never runs off the screen.
    glm::vec2 minimumSize{0};

    void ScaleWithScreenSize(glm::vec2 reference, float match) {
        scaleMode = ScaleMode::ScaleWithScreenSize;
        referenceResolution = reference;
        matchWidthOrHeight = match;
    }

    // Pixels per design unit for the current screen.
    float scaleFactor() const;
    // The canvas rect in design units.
    glm::vec2 size() const;
    // The canvas as the top rect of its tree: the whole screen, pivot at the bottom-left.
    RectFrame frame() const;
    // No canvas above it; only root canvases draw on their own.
    bool isRootCanvas() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    // Where a world point shows on this canvas through a camera's view-projection matrix;
    // nothing for a point behind the camera.
    std::optional<glm::vec2> WorldToCanvas(const glm::mat4& viewProjection, glm::vec3 world) const;

    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
    // ScaleFor, lowered where needed so the canvas holds at least `minimum` design units.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match, glm::vec2 minimum);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace lf
