/*
 * Reaches the engine and transform through the owning object, so these calls need an attached
 * component.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace lf {

Transform& Component::transform() const {
    return gameObject_->transform();
}

Engine& Component::engine() const {
    return gameObject_->engine();
}

bool Component::runningInScene() const {
    return enabled_ && !destroyed_ && gameObject_->activeInScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the report, because ReportEnabled reads the flag back.
    enabled_ = enabled;
    engine().ReportEnabled(*this, enabled);
}

}  // namespace lf
