/*
 * Captures a camera's matrices, pose and frustum planes for one view, and tests boxes against
 * those planes.
 */
#include "platform/render/CameraView.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace lf {

CameraView CameraView::Of(const Camera& camera) {
    CameraView v;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    // Rows of the combined matrix give the six clip planes.
    glm::mat4 t = glm::transpose(v.viewProjection);
    // Left, right, bottom, top, near, far, with normals pointing inwards.
    v.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : v.planes) p /= glm::length(glm::vec3(p));
    return v;
}

bool CameraView::MayContain(const Bounds& box) const {
    glm::vec3 c = box.center, e = box.extents();
    for (const glm::vec4& p : planes) {
        glm::vec3 n(p);
        float reach = glm::dot(e, glm::abs(n));
        // The box is out once even its corner furthest along the normal is behind a plane. A box
        // outside near a frustum corner can still pass.
        if (glm::dot(n, c) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace lf
