#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lf {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

void Light::OnEnable() {
    engine().Get<Renderer>().renderList().Add(*this);
}

void Light::OnDisable() {
    engine().Get<Renderer>().renderList().Remove(*this);
}

}  // namespace lf
