// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_REPORTDISPATCHER_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_REPORTDISPATCHER_H

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ContactEvent.h"

namespace lf {

class Behaviour;
class Collider;
class SceneObject;

// Sends a step's reports to the behaviours of the objects involved. Receivers may destroy
// objects, switch colliders off or add new ones as they go: every collider and behaviour is
// looked up again through its Ref before each call, and a gone one is skipped.
class ReportDispatcher {
public:
    void Dispatch(const std::vector<ContactEvent>& events);

private:
    static bool Present(const Ref<Collider>& collider);
    // Sends to `receiver`'s behaviours; `other` is what they hear about.
    void Send(const ContactEvent& event, const Ref<Collider>& receiver, const Ref<Collider>& other,
              bool receiverIsA);
    void Gather(SceneObject& object);

    std::vector<Ref<Behaviour>> behaviours_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_REPORTDISPATCHER_H
