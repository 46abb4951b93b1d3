/*
 * Keeps a light in the renderer's list while it is enabled, and takes its direction from the
 * transform.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lf {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

void Light::OnEnabled() {
    engine().Get<Renderer>().renderList().Add(*this);
}

void Light::OnDisabled() {
    engine().Get<Renderer>().renderList().Remove(*this);
}

}  // namespace lf
