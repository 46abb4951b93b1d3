// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/DynamicsWorld.h"

using namespace lf;

namespace {

// A body in flight outside Bullet's step must end every step on the bits Bullet's own step
// gives it: a seeded replay of a level depends on it.
struct Flight {
    // Becomes part of the test's name, so it may hold no spaces or punctuation.
    std::string name;
    float mass;
    btVector3 inertia;
    btVector3 gravity;
    float linearDamping;
    float angularDamping;
    // Both factors scale motion per axis: 1 leaves an axis free, 0 locks it.
    btVector3 linearFactor;
    btVector3 angularFactor;
    btVector3 velocity;
    btVector3 spin;
    btQuaternion rotation;
    // Applied before each step (times the step's index, so it changes from step to step).
    btVector3 force;
    btVector3 torque;
};

// GoogleTest finds this by argument type and uses it in failure messages; otherwise it would print
// the struct as raw bytes.
void PrintTo(const Flight& f, std::ostream* os) {
    *os << f.name;
}

// One Bullet world with a ground, a box resting on it (contacts and the solver at work) and
// one shapeless body far from both.
template <typename World>
struct Rig {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects above, so they have to be declared before it.
    World world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents, so this slab is 2 thick; centred at y = -1, its top is at 0. It
    // stands at x = 100, far from the flyer.
    btBoxShape groundShape{btVector3(20, 1, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btEmptyShape emptyShape;
    std::unique_ptr<btRigidBody> ground, box, flyer;

    explicit Rig(const Flight& f) {
        ground = std::make_unique<btRigidBody>(0, nullptr, &groundShape);
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(100, -1, 0)));
        world.addRigidBody(ground.get());
        btVector3 boxInertia;
        boxShape.calculateLocalInertia(2, boxInertia);
        box = std::make_unique<btRigidBody>(2, nullptr, &boxShape, boxInertia);
        // Dropped with a tilt, so it lands unevenly and gives the solver real work.
        box->setWorldTransform(
            btTransform(btQuaternion(btVector3(1, 0, 1).normalized(), 0.3f), btVector3(100, 2, 0)));
        world.addRigidBody(box.get());
        // A sleeping body would no longer be simulated, and comparing it would prove little.
        box->forceActivationState(DISABLE_DEACTIVATION);

        flyer = std::make_unique<btRigidBody>(f.mass, nullptr, &emptyShape, f.inertia);
        // Without this flag, adding the body to a world would replace its own gravity with the
        // world's. It must be set before Join adds the body.
        flyer->setFlags(flyer->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        flyer->setWorldTransform(btTransform(f.rotation, btVector3(-3, 40, 7)));
        // Setting the world transform leaves Bullet's separate interpolation transform where the
        // constructor put it, so that one is moved too.
        flyer->setInterpolationWorldTransform(flyer->getWorldTransform());
        flyer->setLinearVelocity(f.velocity);
        flyer->setAngularVelocity(f.spin);
        Join(f);
    }
    // Used at the start and again when the flyer returns halfway. It sets everything that governs
    // the motion but not position or velocity, so the flight carries on from where it was.
    void Join(const Flight& f) {
        world.addRigidBody(flyer.get());
        flyer->forceActivationState(DISABLE_DEACTIVATION);
        flyer->setGravity(f.gravity);
        flyer->setDamping(f.linearDamping, f.angularDamping);
        flyer->setLinearFactor(f.linearFactor);
        flyer->setAngularFactor(f.angularFactor);
    }
    void Step(const Flight& f, int i, float dt) {
        // Step 0 applies no push at all, and step 10 ten times the base force and torque.
        btScalar k = static_cast<btScalar>(i);
        flyer->applyCentralForce(f.force * k);
        flyer->applyTorque(f.torque * k);
        // With zero substeps allowed, Bullet advances by exactly dt in one step per call and
        // neither splits nor saves up time.
        world.stepSimulation(dt, 0, dt);
    }
};

// Packs rotation, position and both velocities into 18 words. Comparing integers tells -0.0 from
// 0.0, which compare equal as floats. The cast compiles only while Bullet's scalar is 32 bits
// wide.
std::vector<std::uint32_t> Bits(const btRigidBody& body) {
    std::vector<std::uint32_t> bits;
    auto add = [&](const btVector3& v) {
        // The fourth component of a Bullet vector is padding and is left out.
        for (int a = 0; a < 3; ++a) bits.push_back(std::bit_cast<std::uint32_t>(v[a]));
    };
    const btTransform& t = body.getWorldTransform();
    for (int r = 0; r < 3; ++r) add(t.getBasis()[r]);
    add(t.getOrigin());
    add(body.getLinearVelocity());
    add(body.getAngularVelocity());
    return bits;
}

class FlightTest : public testing::TestWithParam<Flight> {};

TEST_P(FlightTest, EndsEveryStepOnBulletsOwnBits) {
    const Flight& f = GetParam();
    Rig<btDiscreteDynamicsWorld> bullet(f);
    Rig<DynamicsWorld> ours(f);
    // This call is the only difference in setup between the two rigs.
    ours.world.Launch(*ours.flyer);
    ASSERT_EQ(ours.world.inFlightCount(), 1u);

    constexpr float kDt = 1.0f / 60.0f;
    // Three stretches: steps 0 to 119 in flight, 120 to 159 in Bullet's step, 160 to 239 in flight
    // again, with the bits compared after each step.
    for (int i = 0; i < 240; ++i) {
        if (i == 120) {
            // Back into Bullet's step for a while, then out again.
            bullet.world.removeRigidBody(bullet.flyer.get());
            // The flyer leaves and rejoins both worlds, so both go through the same calls.
            // Removing it must also end its flight, as the count shows.
            ours.world.removeRigidBody(ours.flyer.get());
            EXPECT_EQ(ours.world.inFlightCount(), 0u);
            bullet.Join(f);
            ours.Join(f);
        }
        if (i == 160) ours.world.Launch(*ours.flyer);
        bullet.Step(f, i, kDt);
        ours.Step(f, i, kDt);
        // Stops at the first difference, because each step builds on the last and later mismatches
        // would tell nothing new.
        ASSERT_EQ(Bits(*ours.flyer), Bits(*bullet.flyer)) << "body in flight, step " << i;
        // Taking the flyer out of the step must not disturb the bodies that stay in it.
        ASSERT_EQ(Bits(*ours.box), Bits(*bullet.box)) << "box on the ground, step " << i;
    }
}

const btVector3 kFree(1, 1, 1);

// The cases differ in what they stress: no damping, both dampings, locked axes under a changing
// push, and fast spin with uneven inertia. "SignedZeros" feeds in -0.0, where a reordered or
// skipped addition can change the sign bit while the value still compares equal.
INSTANTIATE_TEST_SUITE_P(
    DynamicsWorld, FlightTest,
    testing::Values(
        Flight{"Falling", 0.02f, btVector3(1, 1, 1), btVector3(0, -9.81f, 0), 0, 0, kFree, kFree,
               btVector3(0, 0, 300), btVector3(0, 0, 0), btQuaternion::getIdentity(),
               btVector3(0, 0, 0), btVector3(0, 0, 0)},
        Flight{"AimedShot", 1, btVector3(0.3f, 0.6f, 0.2f), btVector3(0, -9.81f, 0), 0, 0.2f, kFree,
               kFree, btVector3(2, 1, 250), btVector3(0, -0.0f, 0),
               btQuaternion(btVector3(0.2f, 1, 0.1f).normalized(), -0.9f), btVector3(0, 0, 0),
               btVector3(0, 0, 0)},
        Flight{"DampedTumble", 1.5f, btVector3(0.2f, 0.7f, 1.3f), btVector3(0, -9.81f, 0), 0.35f,
               0.6f, kFree, kFree, btVector3(4, 9, -2), btVector3(1, -2, 3),
               btQuaternion(btVector3(0, 1, 0), 0.7f), btVector3(0, 0, 0), btVector3(0, 0, 0)},
        Flight{"PushedAndTwisted", 0.8f, btVector3(0.5f, 0.5f, 0.9f), btVector3(0, 0, 0), 0.1f,
               0.05f, btVector3(1, 0, 1), btVector3(0, 1, 0), btVector3(-1, 0, 2),
               btVector3(0, 0.5f, 0), btQuaternion(btVector3(1, 0, 0), -0.4f),
               btVector3(0.3f, 5, -0.7f), btVector3(0.01f, -0.02f, 0.03f)},
        Flight{"FastSpin", 0.05f, btVector3(0.01f, 0.02f, 0.03f), btVector3(0, -9.81f, 0), 0, 0,
               kFree, kFree, btVector3(10, 3, 0), btVector3(80, -60, 45),
               btQuaternion(btVector3(1, 1, 0).normalized(), 1.1f), btVector3(0, 0, 0),
               btVector3(0, 0, 0)},
        Flight{"SignedZeros", 1, btVector3(1, 1, 1), btVector3(-0.0f, 0, -0.0f), 0, 0, kFree, kFree,
               btVector3(-0.0f, -0.0f, 0), btVector3(-0.0f, 0, -0.0f), btQuaternion::getIdentity(),
               btVector3(-0.0f, 0, 0), btVector3(0, -0.0f, 0)}),
    [](const testing::TestParamInfo<Flight>& info) { return info.param.name; });

}  // namespace
