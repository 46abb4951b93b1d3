/*
 * Sets the rectangle's anchored position from the transform's local position in each late update.
 */
#include "ui/DoorFrame.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

void DoorFrame::LateUpdate() {
    auto* rect = GetComponent<lf::RectTransform>();
    if (!rect || !canvas) return;
    glm::vec3 local = transform().localPosition();
    // Divides out the canvas scale: at a factor of 2, local x 100 becomes 50.
    rect->anchoredPosition = glm::vec2(local) / canvas->scaleFactor();
}
