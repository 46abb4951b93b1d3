#include "platform/physics/detail/DynamicsWorld.h"

#include <algorithm>
#include <cmath>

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
    inFlight_.push_back({&body, {}, {}});
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [&](const InFlight& f) { return f.body == body; });
    if (it != inFlight_.end()) {
        *it = inFlight_.back();
        inFlight_.pop_back();
    }
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::calculateSimulationIslands() {
    if (m_nonStaticRigidBodies.size() == 0 && m_constraints.size() == 0) return;
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    if (m_nonStaticRigidBodies.size() == 0 && m_constraints.size() == 0) return;
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

void DynamicsWorld::internalSingleStepSimulation(btScalar timeStep) {
    btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
    // Nothing in the step meets these bodies, so when they move within it does not matter,
    // nor in what order.
    for (InFlight& flight : inFlight_) Fly(flight, timeStep);
}

namespace {

bool Zero(const btVector3& v) {
    return v.x() == 0 && v.y() == 0 && v.z() == 0;
}

bool Finite(const btMatrix3x3& m) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!std::isfinite(m[r][c])) return false;
    return true;
}

}  // namespace

btScalar DynamicsWorld::DampingFactor::For(btScalar newDamping, btScalar newStep) {
    if (newDamping != damping || newStep != step) {
        damping = newDamping;
        step = newStep;
        factor = btPow(btScalar(1) - damping, step);
    }
    return factor;
}

void DynamicsWorld::Fly(InFlight& flight, btScalar timeStep) const {
    btRigidBody& body = *flight.body;
    // stepSimulation: gravity joins the forces.
    body.applyGravity();
    // predictUnconstraintMotion: applyDamping's velocity *= pow(1 - damping, dt) (our bodies
    // never have Bullet's additional damping). Without damping the factor is pow(1, dt), 1,
    // which changes nothing. Its predicted pose goes to the interpolation transform, which
    // integration overwrites.
    if (btScalar d = body.getLinearDamping(); d != 0)
        body.setLinearVelocity(body.getLinearVelocity() * flight.linear.For(d, timeStep));
    if (btScalar d = body.getAngularDamping(); d != 0)
        body.setAngularVelocity(body.getAngularVelocity() * flight.angular.For(d, timeStep));

    // The solver, for a body in an island of its own: velocities plus the external impulses
    // and the implicit gyroscopic term, plus the deltas of no contacts (zero, which still
    // turns a -0 into +0).
    const btContactSolverInfo& info = m_solverInfo;
    btVector3 linear = body.getLinearVelocity();
    btVector3 angular = body.getAngularVelocity();
    btVector3 forceImpulse = body.getTotalForce() * body.getInvMass() * timeStep;
    linear += btVector3(0, 0, 0);
    body.setLinearVelocity(linear + forceImpulse);

    const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT |
                           BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                           BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    if (Zero(angular) && Zero(body.getTotalTorque()) &&
        (body.getFlags() & gyroscopic) == BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY &&
        Finite(body.getWorldTransform().getBasis()) && Finite(body.getInvInertiaTensorWorld())) {
        // A body that does not turn and is not turned (a bullet): every term below is a zero
        // of some sign, and the zero delta added first makes the sum +0 whatever the signs.
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 torqueImpulse =
            body.getTotalTorque() * body.getInvInertiaTensorWorld() * timeStep;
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
        angular += btVector3(0, 0, 0);
        body.setAngularVelocity(angular + torqueImpulse);
    }

    // integrateTransforms (no continuous collision: nothing to sweep against).
    body.setHitFraction(1);
    btTransform predicted;
    body.predictIntegratedTransform(timeStep, predicted);
    body.proceedToTransform(predicted);

    // stepSimulation's end.
    body.clearForces();
}

}  // namespace lf
