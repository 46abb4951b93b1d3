#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace lf {

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Unlike a disabled behaviour, one on an inactive object cannot run routines.
    if (!gameObject().activeInHierarchy()) return 0;
    return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    engine().routines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    engine().routines().StopAll(*this);
}

void Behaviour::RefreshRunnable() {
    runnable_ = started_ && isActiveAndEnabled() && !gameObject().destroyPending();
}

void Behaviour::Log(std::string_view line) const {
    engine().log().Write(line);
}

GameObject& Behaviour::Instantiate(const Prefab& prefab, glm::vec3 position,
                                   glm::quat rotation) const {
    return engine().Instantiate(prefab, position, rotation);
}

void Behaviour::Destroy(GameObject& object, float delay) const {
    engine().Destroy(object, delay);
}

}  // namespace lf
