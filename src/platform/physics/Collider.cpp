#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace lf {

Collider::~Collider() {
    Leave(false);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    return body && body->enabled() ? body : nullptr;
}

void Collider::OnEnable() {
    engine().Get<PhysicsWorld>().Register(*this);
}

// A collider switched off tells the triggers it was in that it left; one being destroyed
// leaves silently.
void Collider::OnDisable() {
    Leave(!gameObject().destroyPending());
}

void Collider::OnDestroy() {
    gone_ = true;
    Leave(false);
}

void Collider::Leave(bool reportExits) {
    if (world_) world_->Unregister(*this, reportExits);
}

}  // namespace lf
