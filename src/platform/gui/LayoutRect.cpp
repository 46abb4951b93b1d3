/*
 * Finds where a rect lies on screen by recursion: FrameOf climbs to the root canvas or the bare
 * screen, and ResolveIn then places each LayoutRect inside its parent's frame on the way back. An
 * object without a LayoutRect passes its parent's frame on unchanged, so its own scale has no
 * effect.
 */
#include "platform/gui/LayoutRect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/gui/Canvas.h"

namespace lf {

void LayoutRect::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

// Uses the pivot as it is now, so set the pivot first: changing it later shifts the edges.
void LayoutRect::SetOffsets(glm::vec2 min, glm::vec2 max) {
    sizeOffset = max - min;
    anchorOffset = min + sizeOffset * pivot;
}

RectFrame LayoutRect::Resolve() const {
    return FrameOf(transform());
}

RectFrame LayoutRect::ResolveIn(const RectFrame& parent) const {
    glm::vec2 parentMin(parent.rect.x, parent.rect.y);
    glm::vec2 parentSize(parent.rect.z, parent.rect.w);
    glm::vec2 cornerMin = parentMin + parentSize * anchorMin;
    glm::vec2 cornerMax = parentMin + parentSize * anchorMax;
    // Anchors 0 and 1 in a parent 200 wide with a sizeOffset of -20 give 180; with equal anchors
    // the size is sizeOffset alone.
    glm::vec2 size = cornerMax - cornerMin + sizeOffset;
    glm::vec2 pivotInParent = glm::mix(cornerMin, cornerMax, pivot) + anchorOffset;

    glm::vec3 scale = transform().localScale();
    RectFrame frame;
    frame.origin = parent.origin + parent.scale * pivotInParent;
    frame.scale = parent.scale * glm::vec2(scale.x, scale.y);
    // The rect is measured from its pivot: size 100 with pivot 0.5 starts at -50.
    frame.rect = {-pivot * size, size};
    return frame;
}

RectFrame LayoutRect::FrameOf(const Transform& transform) {
    const SceneObject& object = transform.object();
    // A nested canvas does not end the climb; it is placed like any other object.
    if (const Canvas* canvas = object.Find<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->frame();
    Transform* parent = transform.parent();
    RectFrame parentFrame = parent ? FrameOf(*parent) : ScreenFrame(transform.engine().screen());
    if (const LayoutRect* rect = object.Find<LayoutRect>()) return rect->ResolveIn(parentFrame);
    return parentFrame;
}

RectFrame LayoutRect::ScreenFrame(const Screen& screen) {
    RectFrame frame;
    frame.rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return frame;
}

}  // namespace lf
