#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace lf {

Collider::~Collider() {
    Leave(false);
}

PhysicsBody* Collider::attachedRigidbody() const {
    PhysicsBody* body = Find<PhysicsBody>();
    return body && body->enabled() ? body : nullptr;
}

void Collider::OnEnabled() {
    engine().Get<PhysicsWorld>().Register(*this);
}

// A collider switched off tells the triggers it was in that it left; one being destroyed
// leaves silently.
void Collider::OnDisabled() {
    Leave(!object().destroyPending());
}

void Collider::OnRemoved() {
    gone_ = true;
    Leave(false);
}

void Collider::Leave(bool reportExits) {
    if (world_) world_->Unregister(*this, reportExits);
}

}  // namespace lf
