/*
 * Passes a behaviour's requests on to its engine, and works out the flag that the engine's frame
 * loops test.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace lf {

RoutineId Behaviour::StartRoutine(Routine routine) {
    // Unlike a disabled behaviour, one on an inactive object cannot run routines.
    if (!object().activeInScene()) return 0;
    return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    engine().routines().Stop(id);
}

void Behaviour::StopRoutines() {
    engine().routines().StopAll(*this);
}

// Computed afresh from the current state, so calling it again is harmless. It must follow any
// change to one of these conditions, or the step loops act on an old answer.
void Behaviour::RefreshRunnable() {
    runnable_ = started_ && runningInScene() && !object().destroyPending();
}

void Behaviour::Log(std::string_view line) const {
    engine().log().Write(line);
}

SceneObject& Behaviour::Spawn(const Template& prefab, glm::vec3 position,
                              glm::quat rotation) const {
    return engine().Spawn(prefab, position, rotation);
}

void Behaviour::Destroy(SceneObject& object, float delay) const {
    engine().Destroy(object, delay);
}

}  // namespace lf
