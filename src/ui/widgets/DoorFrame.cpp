/*
 * Late in each frame, divides the local position by the canvas scale: 300 pixels at factor 1.5
 * give an offset of 200.
 */
#include "ui/widgets/DoorFrame.h"

#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"

void DoorFrame::LateFrameStep() {
    auto* rect = Find<lf::LayoutRect>();
    if (!rect || !canvas) return;
    glm::vec3 local = transform().localPosition();
    rect->anchorOffset = glm::vec2(local) / canvas->scaleFactor();
}
