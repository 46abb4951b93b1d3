#include "platform/physics/detail/DynamicsWorld.h"

#include <algorithm>

#include "platform/physics/detail/ProxyInfo.h"

namespace lf {

bool DynamicsWorld::Touchable(const btCollisionObject& object) {
    auto* info = static_cast<const ProxyInfo*>(object.getUserPointer());
    return !info || info->touches;
}

void DynamicsWorld::updateAabbs() {
    // As Bullet's own, less the untouchable bodies.
    for (int i = 0; i < m_collisionObjects.size(); i++) {
        btCollisionObject* object = m_collisionObjects[i];
        if ((m_forceUpdateAllAabbs || object->isActive()) && Touchable(*object))
            updateSingleAabb(object);
    }
}

void DynamicsWorld::Launch(btRigidBody& body) {
    // Out of Bullet's dynamic passes; asleep for good to its islands, so the solver never
    // sees it (a body alone in its island has nothing to solve but its own velocity).
    m_nonStaticRigidBodies.remove(&body);
    body.forceActivationState(DISABLE_SIMULATION);
    inFlight_.push_back(&body);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    auto it = std::find(inFlight_.begin(), inFlight_.end(), body);
    if (it != inFlight_.end()) {
        *it = inFlight_.back();
        inFlight_.pop_back();
    }
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::internalSingleStepSimulation(btScalar timeStep) {
    btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
    // Nothing in the step meets these bodies, so when they move within it does not matter,
    // nor in what order.
    for (btRigidBody* body : inFlight_) Fly(*body, timeStep);
}

void DynamicsWorld::Fly(btRigidBody& body, btScalar timeStep) const {
    // stepSimulation: gravity joins the forces.
    body.applyGravity();
    // predictUnconstraintMotion: damping. (Its predicted pose goes to the interpolation
    // transform, which integration below overwrites.)
    body.applyDamping(timeStep);

    // The solver, for a body in an island of its own: velocities plus the external impulses
    // and the implicit gyroscopic term, plus the deltas of no contacts (zero, which still
    // turns a -0 into +0).
    const btContactSolverInfo& info = m_solverInfo;
    btVector3 linear = body.getLinearVelocity();
    btVector3 angular = body.getAngularVelocity();
    btVector3 forceImpulse = body.getTotalForce() * body.getInvMass() * timeStep;
    btVector3 torqueImpulse = body.getTotalTorque() * body.getInvInertiaTensorWorld() * timeStep;
    if (body.getInvMass()) {
        if (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT) {
            btVector3 gyro = body.computeGyroscopicForceExplicit(info.m_maxGyroscopicForce);
            torqueImpulse -= gyro * body.getInvInertiaTensorWorld() * info.m_timeStep;
        }
        if (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
            torqueImpulse += body.computeGyroscopicImpulseImplicit_World(info.m_timeStep);
        if (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
            torqueImpulse += body.computeGyroscopicImpulseImplicit_Body(info.m_timeStep);
    }
    linear += btVector3(0, 0, 0);
    angular += btVector3(0, 0, 0);
    body.setLinearVelocity(linear + forceImpulse);
    body.setAngularVelocity(angular + torqueImpulse);

    // integrateTransforms (no continuous collision: nothing to sweep against).
    body.setHitFraction(1);
    btTransform predicted;
    body.predictIntegratedTransform(timeStep, predicted);
    body.proceedToTransform(predicted);

    // stepSimulation's end.
    body.clearForces();
}

}  // namespace lf
