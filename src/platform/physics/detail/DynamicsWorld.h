// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace lf {

// Bullet's world, with two differences for a body that nothing can touch (no solid collider:
// a bullet, a shell), which is most of what moves in a level:
//  - it keeps the broadphase box it joined with. It makes no pairs and a ray finds nothing in
//    it, so moving its box through the tree every step would only cost;
//  - once put in flight (Launch), it leaves Bullet's passes (gravity, damping, islands, the
//    solver, integration, force clearing) and moves in one loop of our own that makes the
//    same calls and the same float arithmetic Bullet's step would, in the same order, so it
//    ends each step on the very same bits. It stays in the collision world (same object
//    order, same broadphase tree), so nothing else in the step sees a difference.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    // Whether an object's broadphase box must follow it.
    static bool Touchable(const btCollisionObject& object);

    // A dynamic body just added, without a shape anything can meet: from now on it moves in
    // our loop. It goes back to Bullet's when it is removed and added again.
    void Launch(btRigidBody& body);
    void removeRigidBody(btRigidBody* body) override;
    std::size_t inFlightCount() const { return inFlight_.size(); }

protected:
    void internalSingleStepSimulation(btScalar timeStep) override;
    // With no body left in Bullet's own passes and no joint, islands and the solver have
    // nothing to work on (bodies in flight are asleep to them): both are skipped.
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    // Bullet's damping factor pow(1 - damping, step), kept while both stay the same.
    struct DampingFactor {
        btScalar damping = 0;
        btScalar step = 0;
        btScalar factor = 1;
        btScalar For(btScalar newDamping, btScalar newStep);
    };
    struct InFlight {
        btRigidBody* body;
        DampingFactor linear;
        DampingFactor angular;
    };
    // What the step does to one untouchable dynamic body: gravity, damping, the solver's
    // velocity update for a body without contacts, integration, clearing the forces.
    void Fly(InFlight& flight, btScalar timeStep) const;

    std::vector<InFlight> inFlight_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H
