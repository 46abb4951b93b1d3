/*
 * Widens the vertical field of view each late frame when the window is narrower than framed.
 */
#include "presentation/WidthInView.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void WidthInView::LateFrameStep() {
    auto* camera = object().Find<lf::Camera>();
    if (!camera) return;
    float aspect = camera->aspect();
    float fov = framedFieldOfView;
    if (aspect > 0 && aspect < framedAspect) {
        // Framed at 42 degrees and 16:9, a square window gets about 68.6 degrees.
        float halfHeight = std::tan(glm::radians(framedFieldOfView) / 2) * framedAspect / aspect;
        fov = glm::degrees(2 * std::atan(halfHeight));
    }
    camera->fieldOfView = fov;
}
