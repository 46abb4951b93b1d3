/*
 * Turns contact events into calls on the behaviours of both colliders, A's side before B's.
 * Dispatch drops events whose colliders are gone, and Send gathers the receiver's behaviours and
 * makes the call that fits the event's kind. The gathered list is one member that each Send
 * refills, so a report must not start another Dispatch on this same dispatcher: that would clear
 * the list being walked.
 */
#include "platform/physics/detail/ReportDispatcher.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace lf {

void ReportDispatcher::Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!Present(e.a) || !Present(e.b)) continue;
        if (!e.onlyB) Send(e, e.a, e.b, true);
        // Send checks both colliders again, since A's behaviours may just have removed one.
        Send(e, e.b, e.a, false);
    }
}

bool ReportDispatcher::Present(const Ref<Collider>& collider) {
    const Collider* c = collider.Get();
    return c && !c->gone_;
}

void ReportDispatcher::Gather(SceneObject& object) {
    behaviours_.clear();
    // Behaviours added during a report wait for the next one.
    for (const auto& c : object.components())
        if (auto* b = c->AsBehaviour()) behaviours_.emplace_back(*b);
}

void ReportDispatcher::Send(const ContactEvent& e, const Ref<Collider>& receiver,
                            const Ref<Collider>& other, bool receiverIsA) {
    if (!Present(receiver) || !Present(other)) return;
    Gather(receiver->object());
    for (const Ref<Behaviour>& ref : behaviours_) {
        Behaviour* b = ref.Get();
        Collider* o = other.Get();
        Collider* self = receiver.Get();
        // Once either collider is gone the remaining behaviours hear nothing; a behaviour that is
        // gone or not running only misses its own turn.
        if (!Present(other) || !Present(receiver)) return;
        if (!b || !b->runningInScene()) continue;
        switch (e.kind) {
            case ContactEvent::Kind::TriggerEnter:
                b->OnOverlapBegin(*o);
                break;
            case ContactEvent::Kind::TriggerStay:
                b->OnOverlapStay(*o);
                break;
            case ContactEvent::Kind::TriggerExit:
                b->OnOverlapEnd(*o);
                break;
            case ContactEvent::Kind::CollisionEnter: {
                Collision collision;
                collision.collider = o;
                collision.object = &o->object();
                collision.physicsBody = o->attachedRigidbody();
                collision.thisCollider = self;
                glm::vec3 mine = receiverIsA ? e.velocityA : e.velocityB;
                glm::vec3 theirs = receiverIsA ? e.velocityB : e.velocityA;
                // Seen from the receiver: with A at 3 and B at 1 along an axis, A hears 2 and B
                // hears -2.
                collision.relativeVelocity = mine - theirs;
                collision.contactCount = e.contactCount;
                for (std::size_t i = 0; i < e.contactCount; ++i) {
                    collision.contacts[i] = e.contacts[i];
                    // The stored normals are in A's sense, so B gets them reversed.
                    if (!receiverIsA) collision.contacts[i].normal = -e.contacts[i].normal;
                }
                b->OnImpact(collision);
                break;
            }
        }
    }
}

}  // namespace lf
