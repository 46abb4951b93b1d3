#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lf {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

void Light::OnEnable() {
    if (Renderer* r = engine().renderer()) r->renderList().Add(*this);
}

void Light::OnDisable() {
    if (Renderer* r = engine().renderer()) r->renderList().Remove(*this);
}

}  // namespace lf
