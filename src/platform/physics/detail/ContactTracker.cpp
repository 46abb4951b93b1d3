/*
 * Turns Bullet's contact manifolds into enter, stay and exit events by comparing the pairs
 * touching now with those of the last step. Collect gathers raw hits, Coalesce folds them into one
 * entry per pair, and a walk over the two sorted lists picks each pair's event. Solid pairs report
 * only their enter, while triggers also report stay and exit. The remembered pairs hold plain
 * proxy pointers, so Forget must run before a proxy is destroyed.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>
#include <iterator>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ColliderProxy.h"
#include "platform/physics/detail/ProxyInfo.h"

namespace lf {

namespace {

// Solids count as touching a hair before they meet; triggers only once shapes overlap.
constexpr float kSolidContactDistance = 0.005f;

// A standalone collider is named by its info; for a body, the contact's child index picks the
// shape whose user pointer is the proxy. Returns null for an object without info, a body without a
// compound or an index out of range.
ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex) {
    auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return nullptr;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderProxy*>(compound->getChildShape(childIndex)->getUserPointer());
}

// Widens by the margin on both sides: size 1 with margin 0.1 becomes 1.2.
Bounds Grown(Bounds b, float margin) {
    b.size += glm::vec3(2 * margin);
    return b;
}

}  // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const LayerCollisionMatrix& layers,
                             std::vector<ContactEvent>& events) {
    // Exits that Forget queued since the last call go out ahead of this step's events.
    events.insert(events.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();
    GatherHits(dispatcher);
    Coalesce();

    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        // Advances whichever list has the smaller pair, or both when they match. Previous P, Q
        // against current Q, R gives P as ended, Q as continuing and R as new.
        bool onlyPrevious =
            j == current_.size() || (i < previous_.size() && previous_[i] < current_[j]);
        bool onlyCurrent = !onlyPrevious && (i == previous_.size() || current_[j] < previous_[i]);
        if (onlyPrevious) {
            // A solid pair with no contact this step may still be close enough to count as
            // touching. Carrying it over keeps a brief gap from causing a second CollisionEnter.
            const Pair& p = previous_[i++];
            if (p.trigger)
                events.push_back(EventFor(ContactEvent::Kind::TriggerExit, p));
            else if (StillTouching(p, layers))
                carried_.push_back(p);
        } else if (onlyCurrent) {
            const Pair& p = current_[j++];
            events.push_back(EventFor(
                p.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter,
                p));
        } else {
            const Pair& p = current_[j++];
            ++i;
            if (p.trigger) events.push_back(EventFor(ContactEvent::Kind::TriggerStay, p));
        }
    }
    previous_.clear();
    // carried_ was filled in previous_ order and shares no pair with current_, so the merged list
    // stays sorted, as the next walk requires.
    std::merge(current_.begin(), current_.end(), carried_.begin(), carried_.end(),
               std::back_inserter(previous_));
    carried_.clear();
}

// Drops every pair with this proxy. Trigger pairs leave an exit for the next Collect if
// reportExits is set; solid pairs go silently.
void ContactTracker::Forget(const ColliderProxy& proxy, bool reportExits) {
    for (const Pair& p : previous_) {
        if (p.a != &proxy && p.b != &proxy) continue;
        if (!p.trigger || !reportExits) continue;
        ContactEvent exit;
        exit.kind = ContactEvent::Kind::TriggerExit;
        // Here `a` is the collider being forgotten, whatever the ids say, unlike in other events.
        exit.a = Ref<Collider>(proxy.collider());
        exit.b = Ref<Collider>((p.a == &proxy ? p.b : p.a)->collider());
        exit.onlyB = true;
        pendingExits_.push_back(exit);
    }
    std::erase_if(previous_, [&](const Pair& p) { return p.a == &proxy || p.b == &proxy; });
}

void ContactTracker::GatherHits(btCollisionDispatcher& dispatcher) {
    hits_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            ColliderProxy* p0 = ProxyOf(m->getBody0(), pt.m_index0);
            ColliderProxy* p1 = ProxyOf(m->getBody1(), pt.m_index1);
            if (!p0 || !p1 || p0 == p1) continue;
            bool trigger = p0->info().trigger || p1->info().trigger;
            // Distance is negative when shapes overlap. A gap of 0.003 therefore counts for two
            // solids but not when either is a trigger.
            if (pt.getDistance() > (trigger ? 0.0f : kSolidContactDistance)) continue;

            // Bullet's normal points from body 1 toward body 0; ours from b toward a.
            bool swap = p0->id() > p1->id();
            // The lower id becomes `a`, so a pair has the same key whichever way round Bullet
            // lists it; swapping the two also flips the normal.
            Pair hit;
            hit.a = swap ? p1 : p0;
            hit.b = swap ? p0 : p1;
            hit.lo = hit.a->id();
            hit.hi = hit.b->id();
            hit.trigger = trigger;
            glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
            hit.contacts[0].point =
                (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
            hit.contacts[0].normal = swap ? -normal : normal;
            hit.contacts[0].separation = pt.getDistance();
            hit.contactCount = 1;
            hits_.push_back(hit);
        }
    }
}

void ContactTracker::Coalesce() {
    // Sorting puts hits of the same pair next to each other, so comparing with the last entry is
    // enough to group them.
    std::sort(hits_.begin(), hits_.end());
    current_.clear();
    for (const Pair& hit : hits_) {
        if (current_.empty() || !current_.back().SameKey(hit)) {
            current_.push_back(hit);
            continue;
        }
        Pair& pair = current_.back();
        // Contacts beyond the array's size are dropped, though the pair itself still counts.
        if (pair.contactCount < pair.contacts.size())
            pair.contacts[pair.contactCount++] = hit.contacts[0];
    }
}

// A pair that became a trigger or may no longer meet under the layer rules ends at once. Otherwise
// overlap of the enlarged bounds decides, which is coarser than real contact.
bool ContactTracker::StillTouching(const Pair& pair, const LayerCollisionMatrix& layers) {
    const ProxyInfo& a = pair.a->info();
    const ProxyInfo& b = pair.b->info();
    if (a.trigger || b.trigger || !a.PairsWith(b, layers)) return false;
    return Grown(pair.a->collider().bounds(), kTouchMargin)
        .Intersects(Grown(pair.b->collider().bounds(), kTouchMargin));
}

ContactEvent ContactTracker::EventFor(ContactEvent::Kind kind, const Pair& pair) {
    ContactEvent e;
    e.kind = kind;
    e.a = Ref<Collider>(pair.a->collider());
    e.b = Ref<Collider>(pair.b->collider());
    // Only CollisionEnter carries velocities and contacts; other kinds leave those fields at their
    // defaults.
    if (kind == ContactEvent::Kind::CollisionEnter) {
        e.velocityA = pair.a->velocity();
        e.velocityB = pair.b->velocity();
        e.contacts = pair.contacts;
        e.contactCount = pair.contactCount;
    }
    return e;
}

}  // namespace lf
