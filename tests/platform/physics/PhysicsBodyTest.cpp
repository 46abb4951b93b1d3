/*
 * Runs bodies through fixed steps and compares the outcome with hand-worked physics: falling,
 * landing, pushing, drag, torque and centre of mass. Tests make objects in the fixture's engine,
 * advance them with Run, and read back transforms, velocities and the collisions a recorder
 * collected. The recorders also write to one shared journal, which lets a test claim that nothing
 * at all was reported. Other tests change a body between runs, by teleporting it, deactivating it
 * or removing it, and check that the simulation carries on from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;
using namespace physics_test;

namespace {

// The expected values are worked out with this step and the gravity below, so both must match what
// the engine runs with.
constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

class PhysicsBodyTest : public ::testing::Test {
protected:
    // The stepper that Run counts with sits on an object of its own, so no tested object has to
    // carry it.
    PhysicsBodyTest() { stepper = &engine.CreateObject("clock").Add<Stepper>(); }
    void Run(int steps) { RunSteps(engine, *stepper, steps); }
    // The box is added before the body. Without it the body has no collider at all, which some
    // tests rely on.
    PhysicsBody& MakeBody(const std::string& name, glm::vec3 position, bool withBox = true) {
        SceneObject& o = engine.CreateObject(name);
        o.transform().SetPosition(position);
        if (withBox) AddBox(o);
        return o.Add<PhysicsBody>();
    }
    // One unit thick and centred at -0.5, so the top is at y = 0 and a unit crate rests with its
    // centre at 0.5.
    SceneObject& MakeGround() { return MakeBox(engine, "ground", {0, -0.5f, 0}, {20, 1, 20}); }

    Engine engine;
    Stepper* stepper = nullptr;
    std::vector<std::string> journal;
};

TEST_F(PhysicsBodyTest, GravityPullsFreeBodiesDown) {
    PhysicsBody& body = MakeBody("ball", {0, 100, 0});
    PhysicsBody& floating = MakeBody("floating", {5, 100, 0});
    floating.useGravity = false;
    PhysicsBody& held = MakeBody("held", {10, 100, 0});
    held.isKinematic = true;
    const int n = 50;
    Run(n);
    // Fifty steps of 0.02 s make one second, so the speed is 9.81. The drop checked next is 5.003,
    // not the 4.905 of continuous motion, and the tolerance is tight enough to tell them apart.
    EXPECT_NEAR(body.velocity().y, -kG * kDt * n, 1e-3f);
    // Each step adds to the speed first, then moves: y drops g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body.transform().position().y, 100 - kG * kDt * kDt * n * (n + 1) / 2, 1e-3f);
    EXPECT_NEAR(body.transform().position().x, 0, 1e-6f);
    // Compared exactly: a body without gravity and a kinematic one must not drift even by
    // rounding.
    EXPECT_EQ(floating.transform().position(), glm::vec3(5, 100, 0));
    EXPECT_EQ(held.transform().position(), glm::vec3(10, 100, 0));
}

TEST_F(PhysicsBodyTest, WorldGravityCanChange) {
    PhysicsBody& body = MakeBody("ball", {0, 0, 0}, false);
    // Changed after the body was made, so the new gravity has to reach bodies already in the
    // world. This one has no collider, and it must be pulled all the same.
    engine.Get<PhysicsWorld>().SetGravity({0, 0, 5});
    Run(10);
    EXPECT_NEAR(body.velocity().z, 5 * kDt * 10, 1e-4f);
    EXPECT_NEAR(body.velocity().y, 0, 1e-6f);
}

TEST_F(PhysicsBodyTest, FallingBodyLandsOnceAndRests) {
    SceneObject& ground = MakeGround();
    PhysicsBody& body = MakeBody("crate", {0, 3, 0});
    auto& crateLog = Record(body.object(), journal, stepper);
    auto& groundLog = Record(ground, journal, stepper);
    // Three seconds: the fall takes about 0.7, and the rest shows that lying still brings no
    // further reports.
    Run(150);

    ASSERT_EQ(crateLog.collisions.size(), 1u);
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    const Collision& hit = crateLog.collisions[0];
    EXPECT_EQ(hit.collider, ground.Find<Collider>());
    EXPECT_EQ(hit.object, &ground);
    // The ground has a collider but no body, so this is null while the object and collider are
    // set.
    EXPECT_EQ(hit.physicsBody, nullptr);
    EXPECT_EQ(hit.thisCollider, body.Find<Collider>());
    // Fallen 2.5 m: about 7 m/s downward, relative to the ground.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * kG * 2.5f), 0.3f);
    ASSERT_GT(hit.contactCount, 0u);
    for (const ContactPoint& p : hit.contactPoints()) {
        // Normals point towards the object that gets the report: up for the crate, down for the
        // ground further on.
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);
        EXPECT_NEAR(p.point.y, 0, 0.2f);
        EXPECT_LE(p.separation, 0.01f);
    }
    const Collision& seen = groundLog.collisions[0];
    EXPECT_EQ(seen.collider, body.Find<Collider>());
    EXPECT_EQ(seen.physicsBody, &body);
    // Both sides describe the same contact with the sign turned round.
    EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);
    ASSERT_EQ(seen.contactCount, hit.contactCount);
    EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);

    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
    // One entry from each side, and nothing else in the whole run.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PhysicsBodyTest, LiftedByHandItFallsAndLandsAgain) {
    MakeGround();
    PhysicsBody& body = MakeBody("crate", {0, 2, 0});
    auto& log = Record(body.object(), journal, stepper);
    Run(100);
    ASSERT_EQ(log.collisions.size(), 1u);
    // Moving the transform of a dynamic body teleports it.
    body.transform().SetPosition({0, 4, 0});
    // One step of fall from rest is only about 0.004, so the crate must still be near 4; a larger
    // change would mean the teleport was lost or the old speed kept.
    Run(1);
    EXPECT_NEAR(body.transform().position().y, 4, 0.02f);
    Run(100);
    EXPECT_EQ(log.collisions.size(), 2u);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
}

// A body without solid colliders (a bullet, a shell) is only moved, never touched; once it
// gets a solid collider it is found where it is by then, not where it started.
TEST_F(PhysicsBodyTest, BodyThatGainsAColliderIsMetWhereItFlewTo) {
    PhysicsBody& body = MakeBody("shell", {0, 0, 0}, false);
    body.useGravity = false;
    body.SetVelocity({10, 0, 0});
    // A trigger across the path, covering x from 4.5 to 5.5.
    SceneObject& gate = MakeBox(engine, "gate", {5, 0, 0}, {1, 4, 4}, true);
    Record(gate, journal, stepper);
    // One second at 10 units per second, right through the gate.
    Run(50);
    EXPECT_NEAR(body.transform().position().x, 10, 1e-3f);
    EXPECT_TRUE(journal.empty()) << "it flew through the gate unheard: nothing can touch it";
    PhysicsWorld& physics = engine.Get<PhysicsWorld>();
    // Nothing solid is at the shell's new place, since it has no collider for a ray to meet.
    EXPECT_FALSE(physics.CastRay({10, 5, 0}, {0, -1, 0}, 10, LayerMask::All(), false));

    // Moved by hand, it flies on from there.
    body.transform().SetPosition({-10, 0, 0});
    Run(1);
    // One step of 0.02 s at 10 units per second adds 0.2 to -10, so the teleport kept the
    // velocity.
    EXPECT_NEAR(body.transform().position().x, -9.8f, 1e-3f);

    AddBox(body.object());
    Run(1);
    glm::vec3 at = body.transform().position();
    auto hit = physics.CastRay(at + glm::vec3(0, 5, 0), {0, -1, 0}, 10, LayerMask::All(), false);
    ASSERT_TRUE(hit) << "a ray meets the new box where the body is";
    EXPECT_EQ(hit->collider->object().name, "shell");
    EXPECT_FALSE(physics.CastRay({0, 5, 0}, {0, -1, 0}, 10, LayerMask::All(), false))
        << "and not where it joined the world";
    // Through the gate again, which hears it now.
    Run(300);
    ASSERT_FALSE(journal.empty());
    EXPECT_NE(journal.front().find("gate:enter shell"), std::string::npos) << journal.front();
}

TEST_F(PhysicsBodyTest, SmallHopIsNotANewLanding) {
    MakeGround();
    PhysicsBody& body = MakeBody("crate", {0, 1, 0});
    auto& log = Record(body.object(), journal, stepper);
    Run(60);
    ASSERT_EQ(log.collisions.size(), 1u);
    // Jitter of a resting body: within a couple of centimetres it never left.
    body.transform().Translate({0, 0.012f, 0});
    Run(30);
    EXPECT_EQ(log.collisions.size(), 1u);
    body.transform().Translate({0, 0.3f, 0});
    Run(30);
    EXPECT_EQ(log.collisions.size(), 2u);
}

TEST_F(PhysicsBodyTest, MovingBodiesCollideWithEachOther) {
    PhysicsBody& a = MakeBody("a", {-3, 0, 0});
    PhysicsBody& b = MakeBody("b", {3, 0, 0});
    a.useGravity = b.useGravity = false;
    a.SetVelocity({5, 0, 0});
    b.SetVelocity({-5, 0, 0});
    auto& logA = Record(a.object(), journal, stepper);
    auto& logB = Record(b.object(), journal, stepper);
    // The facing sides start 5 apart and close at 10 units per second, so they meet after about 25
    // of the 60 steps.
    Run(60);
    ASSERT_EQ(logA.collisions.size(), 1u);
    ASSERT_EQ(logB.collisions.size(), 1u);
    EXPECT_EQ(logA.collisions[0].physicsBody, &b);
    EXPECT_EQ(logB.collisions[0].physicsBody, &a);
    // Relative velocity is one's own minus the other's: 5 - (-5) = 10 for a, and -10 for b.
    EXPECT_NEAR(logA.collisions[0].relativeVelocity.x, 10, 1e-3f);
    EXPECT_NEAR(logB.collisions[0].relativeVelocity.x, -10, 1e-3f);
    EXPECT_NEAR(logA.collisions[0].contacts[0].normal.x, -1, 1e-3f);
    // They bounced off: never through each other.
    EXPECT_LT(a.transform().position().x, b.transform().position().x);
}

TEST_F(PhysicsBodyTest, SolidsWithoutDynamicBodyDoNotCollide) {
    SceneObject& wall = MakeBox(engine, "wall", {0, 0, 0});
    Record(wall, journal, stepper);
    PhysicsBody& pusher = MakeBody("pusher", {-3, 0, 0});
    pusher.isKinematic = true;
    Record(pusher.object(), journal, stepper);
    // Moves the object 0.2 per step, 8 units in 40 steps, which takes it from one side of the wall
    // to the other.
    pusher.object().Add<Stepper>().delta = {0.2f, 0, 0};
    SceneObject& plain = MakeBox(engine, "plain", {0, 0, 3});
    Record(plain, journal, stepper);
    plain.Add<Stepper>().delta = {0, 0, -0.2f};
    Run(40);
    // The wall and "plain" have no body and the pusher's is kinematic, so no pair here includes a
    // dynamic body and none is reported.
    EXPECT_TRUE(journal.empty());
    // The kinematic body went where it was told, through the wall.
    EXPECT_NEAR(pusher.transform().position().x, -3 + 0.2f * 40, 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicBodyPushesDynamicOnes) {
    PhysicsBody& pusher = MakeBody("pusher", {-2, 0, 0});
    pusher.isKinematic = true;
    pusher.object().Add<Stepper>().delta = {0.1f, 0, 0};
    PhysicsBody& crate = MakeBody("crate", {0, 0, 0});
    crate.useGravity = false;
    auto& log = Record(crate.object(), journal, stepper);
    Run(30);
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_EQ(log.collisions[0].physicsBody, &pusher);
    // The crate is at rest when struck by something moving at 0.1 / 0.02 = 5, so its own velocity
    // minus the other's is -5.
    EXPECT_NEAR(log.collisions[0].relativeVelocity.x, -0.1f / kDt, 1e-2f);
    // Nobody set this velocity; it follows from how far the transform moved in a step.
    EXPECT_NEAR(pusher.velocity().x, 0.1f / kDt, 1e-3f);
    EXPECT_GT(crate.transform().position().x, 0.5f);
    // Two unit boxes side by side have centres 1 apart; 0.9 allows for a little overlap while
    // pushing.
    EXPECT_GT(crate.transform().position().x, pusher.transform().position().x + 0.9f);
}

// Two readings tell the modes apart: some change the velocity at once, others only when the next
// step runs.
struct ForceCase {
    const char* what;
    ForceMode mode;
    float atOnce;     // x velocity right after AddForce
    float afterStep;  // and after one fixed step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTest, PushOfTenOnTwoKilograms) {
    const ForceCase& c = GetParam();
    Engine engine;
    auto& stepper = engine.CreateObject("clock").Add<Stepper>();
    SceneObject& o = engine.CreateObject("body");
    AddBox(o);
    auto& body = o.Add<PhysicsBody>();
    body.mass = 2;
    body.useGravity = false;
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(body.velocity().x, c.atOnce, 1e-5f);
    RunSteps(engine, stepper, 1);
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
    // Nothing carries over into the following step.
    RunSteps(engine, stepper, 1);
    // The push is used up by one step: Force stays at 0.1 and does not grow to 0.2.
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
}

// With a push of 10 on mass 2, Force gives 10 / 2 * 0.02 = 0.1 after a step, Acceleration ignores
// mass and gives 0.2, Impulse gives 10 / 2 = 5 at once, and VelocityChange the full 10.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 0, 10.0f / 2 * kDt},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 0, 10 * kDt},
                      ForceCase{"Impulse", ForceMode::Impulse, 5, 5},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10, 10}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PhysicsBodyTest, KinematicBodiesIgnoreForces) {
    PhysicsBody& body = MakeBody("held", {0, 0, 0});
    body.isKinematic = true;
    // One push of the immediate kind and one held for the step; a kinematic body must ignore both.
    body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    body.AddForce({10, 0, 0});
    Run(3);
    EXPECT_EQ(body.transform().position(), glm::vec3(0));
}

TEST_F(PhysicsBodyTest, DragSlowsAsDragDoes) {
    PhysicsBody& body = MakeBody("sled", {0, 0, 0});
    body.useGravity = false;
    body.drag = 2;
    body.SetVelocity({10, 0, 0});
    Run(10);
    // Each step divides the speed by 1 + 2 * 0.02 = 1.04, leaving 6.756 after ten. Exponential
    // decay would give 6.703, which the tolerance rejects.
    EXPECT_NEAR(body.velocity().x, 10 * std::pow(1 / (1 + 2 * kDt), 10.0f), 1e-3f);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxes) {
    PhysicsBody& body = MakeBody("slider", {0, 0, 0});
    // Gravity is left on, so only the frozen y position keeps the body from falling.
    body.constraints =
        PhysicsBodyConstraints::FreezePositionY | PhysicsBodyConstraints::FreezeRotationX;
    // The constraint above freezes just the x axis; this flag has to stop the turn about y as
    // well.
    body.freezeRotation = true;
    body.SetVelocity({1, 0, 0});
    body.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Run(20);
    EXPECT_NEAR(body.transform().position().y, 0, 1e-6f);
    EXPECT_NEAR(body.transform().position().x, 20 * kDt, 1e-4f);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0, 1e-6f);
    EXPECT_NEAR(glm::angle(body.transform().rotation()), 0, 1e-5f);
}

TEST_F(PhysicsBodyTest, TorqueTurnsTheObject) {
    PhysicsBody& body = MakeBody("top", {0, 0, 0});
    body.useGravity = false;
    // Angular drag would slow the spin and make the angle fall short of 2 * 0.02 * 10 = 0.4
    // radians.
    body.angularDrag = 0;
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.angularVelocity().y, 2, 1e-5f);
    Run(10);
    EXPECT_NEAR(glm::angle(body.transform().rotation()), 2 * kDt * 10, 1e-3f);
    EXPECT_NEAR(glm::axis(body.transform().rotation()).y, 1, 1e-3f);
}

TEST_F(PhysicsBodyTest, CenterOfMassWeighsTheColliders) {
    SceneObject& o = engine.CreateObject("dumbbell");
    AddBox(o);                                   // volume 1 at the origin
    AddBox(o, glm::vec3(2)).center = {3, 0, 0};  // volume 8 at x = 3
    auto& body = o.Add<PhysicsBody>();
    // Weighted by volume: (1 * 0 + 8 * 3) / 9 = 2.667.
    EXPECT_NEAR(body.centerOfMass().x, 8.0f * 3 / 9, 1e-5f);
    o.transform().SetPosition({0, 0, 10});
    EXPECT_NEAR(body.worldCenterOfMass().z, 10, 1e-5f);
    body.SetCenterOfMass({1, 0, 0});
    // A centre set by hand replaces the weighed one until it is reset.
    EXPECT_EQ(body.centerOfMass(), glm::vec3(1, 0, 0));
    body.ResetCenterOfMass();
    EXPECT_NEAR(body.centerOfMass().x, 8.0f * 3 / 9, 1e-5f);

    // Falling and spinning, the object's origin stays where the centre of mass says.
    body.useGravity = false;
    body.angularDrag = 0;
    body.SetAngularVelocity({0, 1, 0});
    glm::vec3 before = body.worldCenterOfMass();
    // Half a second at 1 radian per second. The centre of mass stays put while the origin, 2.667
    // away from it, swings round by over a unit.
    Run(25);
    EXPECT_NEAR(glm::distance(body.worldCenterOfMass(), before), 0, 1e-3f);
    EXPECT_GT(glm::distance(o.transform().position(), glm::vec3(0, 0, 10)), 0.1f);
}

TEST_F(PhysicsBodyTest, BodyLeavingTheWorldKeepsItsMotion) {
    PhysicsBody& body = MakeBody("ball", {0, 0, 0});
    body.useGravity = false;
    body.SetVelocity({3, 0, 0});
    Run(5);
    body.object().SetActiveFlag(false);
    EXPECT_EQ(engine.Get<PhysicsWorld>().physicsBodyCount(), 0u);
    // The velocity must still be readable while the body is out of the world, because it is what
    // the body resumes with.
    EXPECT_NEAR(body.velocity().x, 3, 1e-5f);
    glm::vec3 parked = body.transform().position();
    Run(5);
    // Exact equality: while inactive the object is not moved at all.
    EXPECT_EQ(body.transform().position(), parked);
    body.object().SetActiveFlag(true);
    Run(5);
    EXPECT_NEAR(body.transform().position().x, parked.x + 3 * kDt * 5, 1e-4f);
}

TEST_F(PhysicsBodyTest, RemovingTheBodyLeavesAStaticCollider) {
    SceneObject& ground = MakeGround();
    Record(ground, journal, stepper);
    PhysicsBody& body = MakeBody("crate", {0, 5, 0});
    Run(5);
    float y = body.transform().position().y;
    EXPECT_LT(y, 5);
    SceneObject& crate = body.object();  // the body itself is gone once destroyed
    // Destroys the component only. The object and its box stay, and without a body the box becomes
    // a fixed obstacle.
    engine.Destroy(body);
    Run(30);
    EXPECT_EQ(crate.transform().position().y, y);
    EXPECT_TRUE(journal.empty());
    // The ray still finds the crate, so its collider outlived the body.
    EXPECT_TRUE(engine.Get<PhysicsWorld>().CastRay({0, 10, 0}, {0, -1, 0}));
    EXPECT_EQ(engine.Get<PhysicsWorld>().CastRay({0, 10, 0}, {0, -1, 0})->collider->object().name,
              "crate");
}

TEST_F(PhysicsBodyTest, PushOffTheCentreTurnsTheBody) {
    PhysicsBody& body = MakeBody("plank", {0, 0, 0}, false);
    AddBox(body.object(), {4, 1, 1});
    body.useGravity = false;
    body.angularDrag = 0;
    body.mass = 2;
    // Through the centre of mass it only moves.
    body.AddForceAtPosition({0, 0, 10}, {0, 0, 0});
    Run(1);
    EXPECT_NEAR(body.velocity().z, 10.0f / 2 * kDt, 1e-5f);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0, 1e-6f);
    // At the right end, pushed forward: the same move, and a turn to the left about y.
    body.SetVelocity(glm::vec3(0));
    body.AddForceAtPosition({0, 0, 10}, {2, 0, 0});
    Run(1);
    EXPECT_NEAR(body.velocity().z, 10.0f / 2 * kDt, 1e-5f);
    // Inertia of a solid box about y: mass * (width² + depth²) / 12 = 2 * 17 / 12 = 2.833. The
    // push of 10 at an arm of 2 gives a torque of -20, so one step adds about -0.141 radians per
    // second, checked to within 5%.
    float inertiaY = 2 * (4 * 4 + 1 * 1) / 12.0f;
    EXPECT_NEAR(body.angularVelocity().y, -2 * 10 / inertiaY * kDt,
                0.05f * 2 * 10 / inertiaY * kDt);
    EXPECT_NEAR(body.angularVelocity().x, 0, 1e-6f);
    EXPECT_NEAR(body.angularVelocity().z, 0, 1e-6f);
}

TEST_F(PhysicsBodyTest, PointVelocityAddsTheTurn) {
    PhysicsBody& body = MakeBody("wheel", {1, 0, 0});
    body.useGravity = false;
    body.SetVelocity({0, 0, 3});
    body.SetAngularVelocity({0, 2, 0});
    // Turning about +y carries +z towards +x: a point at +z from the centre moves along +x.
    glm::vec3 v = body.GetPointVelocity({1, 0, 1});
    EXPECT_NEAR(v.x, 2, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 3, 1e-5f);
    EXPECT_NEAR(body.GetPointVelocity({1, 0, 0}).z, 3, 1e-5f);
}

}  // namespace
