/*
 * Drives a four-wheeled box car, and a few wheels in odd surroundings, through the physics world
 * and compares the results with simple mechanics. Most tests first let the car settle on its
 * springs, then set torque, brake or steering, run a counted number of fixed steps and read the
 * body's motion, the wheel's rpm and its ground contact. Expected speeds come from force, mass and
 * time, so they depend on the fixed step being kStep long. The rest covers what counts as ground,
 * wheels that come and go, and whether a drive repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "WheelCarKit.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;
using namespace physics_test;

namespace {

// Turns step counts into seconds in the expected values. It does not set the engine's step, so the
// two have to agree.
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

void ExpectWheelVec(glm::vec3 actual, glm::vec3 expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Rolling without slip, one turn covers the circumference. At 4 m/s on a 0.4 m wheel that is 4 /
// 2.51 turns a second, or about 95 rpm.
float RpmAt(float groundSpeed, float radius) {
    return groundSpeed / (glm::two_pi<float>() * radius) * 60;
}

class WheelColliderTest : public ::testing::Test {
protected:
    WheelColliderTest() { stepper = &engine.CreateObject("clock").Add<Stepper>(); }
    void Run(int steps) { RunSteps(engine, *stepper, steps); }
    // A car on the floor, settled on its springs.
    WheelCar SettledCar() {
        MakeFloor(engine);
        WheelCar car = MakeWheelCar(engine, {0, 1.2f, 0});
        // Three seconds for the bouncing to die down. The tests that follow measure from here, so
        // leftover spring motion would show in their speeds and heights.
        Run(150);
        return car;
    }
    // Signed along the car's own nose: negative in reverse, and without any sideways sliding.
    float forwardSpeed(const WheelCar& car) const {
        return glm::dot(car.body->velocity(), car.body->transform().forward());
    }

    Engine engine;
    Stepper* stepper = nullptr;
};

// `targetPosition` is a fraction of the suspension's travel, and the only one of the three values
// that should move the rest height.
struct SpringCase {
    const char* name;
    float spring;
    float damper;
    float targetPosition;
};

class WheelRestTest : public ::testing::TestWithParam<SpringCase> {};

// The springs carry the car's weight on their own, so the rest height is the target position
// whatever the stiffness.
TEST_P(WheelRestTest, CarSettlesWithSpringsAtTheirTarget) {
    // With a radius of 0.4, a travel of 0.3 and half the box at 0.5, a target of 0.5 rests at 0.4
    // + 0.15 + 0.5 = 1.05, a target of 0.2 at 1.14 and one of 0.8 at 0.96. The car starts above
    // all three and has five seconds to settle.
    const SpringCase& c = GetParam();
    Engine engine;
    auto& stepper = engine.CreateObject("clock").Add<Stepper>();
    SceneObject& floor = MakeFloor(engine);
    WheelCar car = MakeWheelCar(engine, {0, 1.25f, 0}, [&](WheelCollider& w) {
        w.suspensionSpring = {c.spring, c.damper, c.targetPosition};
    });
    RunSteps(engine, stepper, 250);

    ExpectWheelVec(car.body->transform().position(), {0, car.restHeight(), 0}, 2e-3f);
    EXPECT_NEAR(glm::length(car.body->velocity()), 0, 1e-3f);
    EXPECT_NEAR(glm::angle(car.body->transform().rotation()), 0, 1e-3f);
    for (WheelCollider* w : car.wheels) {
        SCOPED_TRACE(w->object().name);
        ASSERT_TRUE(w->isGrounded());
        WheelContact hit;
        ASSERT_TRUE(w->GetGroundContact(hit));
        EXPECT_EQ(hit.collider, floor.Find<Collider>());
        ExpectWheelVec(hit.normal, {0, 1, 0}, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0, 1e-4f);
        // Each wheel carries a quarter of the car: 375 kg * 9.81 is about 3679 N.
        EXPECT_NEAR(hit.force, WheelCar::kMass / 4 * kGravity, 5.0f);
        EXPECT_NEAR(w->sprungMass(), WheelCar::kMass / 4, 1e-3f);
        EXPECT_NEAR(w->rpm(), 0, 0.05f);
        // The hub sits one radius above the ground.
        glm::vec3 hub;
        glm::quat turn;
        w->GetWorldPose(hub, turn);
        EXPECT_NEAR(hub.y, w->radius, 2e-3f);
        EXPECT_NEAR(hub.x, w->worldCenter().x, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Springs, WheelRestTest,
                         ::testing::Values(SpringCase{"Default", 35000, 4500, 0.5f},
                                           SpringCase{"SoftLow", 20000, 3000, 0.2f},
                                           SpringCase{"StiffHigh", 60000, 6000, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelColliderTest, MotorTorqueDrivesTheCarAndSpinsTheWheels) {
    WheelCar car = SettledCar();
    const float torque = 400;
    car.SetMotor(torque, torque);
    Run(50);
    float rpmEarly = car.frontLeft().rpm();
    float speedEarly = forwardSpeed(car);
    Run(50);

    // Four wheels each pushing torque / radius on the car's mass.
    const float t = 100 * kStep;
    // Each wheel pushes 400 / 0.4 = 1000 N, so 4000 N on 1500 kg for 2 s gives about 5.33 m/s. The
    // wheels' own inertia and damping are left out of the sum, and the 1% tolerance has to cover
    // them.
    float expected = 4 * torque / car.frontLeft().radius / WheelCar::kMass * t;
    EXPECT_NEAR(forwardSpeed(car), expected, expected * 0.01f);
    // Constant acceleration from rest covers half of speed times time, about 5.33 m here. The
    // factor 0.45 leaves a little room below that.
    EXPECT_GT(car.body->transform().position().z, 0.45f * expected * t);
    EXPECT_NEAR(car.body->transform().position().x, 0, 1e-3f);
    EXPECT_GT(car.frontLeft().rpm(), rpmEarly);
    EXPECT_GT(rpmEarly, 0);
    for (WheelCollider* w : car.wheels)
        EXPECT_NEAR(w->rpm(), RpmAt(forwardSpeed(car), w->radius), 0.02f * w->rpm());
    EXPECT_NEAR(speedEarly, expected / 2, expected * 0.01f);
}

TEST_F(WheelColliderTest, NegativeTorqueReverses) {
    WheelCar car = SettledCar();
    car.SetMotor(-300);
    Run(75);
    EXPECT_LT(forwardSpeed(car), -1);
    EXPECT_LT(car.body->transform().position().z, -0.5f);
    EXPECT_LT(car.frontLeft().rpm(), 0);
    EXPECT_NEAR(car.wheels[2]->rpm(), car.frontLeft().rpm(), 0.02f * -car.frontLeft().rpm());
}

TEST_F(WheelColliderTest, BrakesStopTheCarWithoutRollingBack) {
    WheelCar car = SettledCar();
    car.SetMotor(400, 400);
    Run(100);
    ASSERT_GT(forwardSpeed(car), 4);
    car.SetMotor(0, 0);
    car.SetBrake(1500);
    // The body rocks on its springs as it stops; the tyres, where the brakes act, never
    // roll back.
    for (int i = 0; i < 150; ++i) {
        // One step at a time, so that a brief backward spin cannot hide between two readings.
        Run(1);
        for (WheelCollider* w : car.wheels) EXPECT_GT(w->rpm(), -1) << "step " << i;
    }
    EXPECT_NEAR(glm::length(car.body->velocity()), 0, 0.01f);
    float parked = car.body->transform().position().z;
    // Another second with the brakes on, in which the parked car must not creep.
    Run(50);
    EXPECT_NEAR(car.body->transform().position().z, parked, 1e-3f);
}

// After a second under power the car is let go with neither motor nor brake, and may lose at most
// 2% of its speed in the next second.
TEST_F(WheelColliderTest, CoastingKeepsItsSpeed) {
    WheelCar car = SettledCar();
    car.SetMotor(400, 400);
    Run(50);
    car.SetMotor(0, 0);
    float speed = forwardSpeed(car);
    Run(50);
    EXPECT_NEAR(forwardSpeed(car), speed, 0.02f * speed);
}

struct SteerCase {
    const char* name;
    float steer;
    float side;  // sign of the turn: +1 right
};

class WheelSteerTest : public WheelColliderTest, public ::testing::WithParamInterface<SteerCase> {};

// The same checks serve both directions: multiplying by `side` makes a turn the right way
// positive. The car is rolling slowly when the steering goes on, about 0.8 m/s after one second of
// front drive, and stays under power through the turn.
TEST_P(WheelSteerTest, FrontWheelsTurnTheCar) {
    const SteerCase& c = GetParam();
    WheelCar car = SettledCar();
    car.SetMotor(250);
    Run(50);
    car.SetSteer(c.steer);
    Run(100);

    const Transform& t = car.body->transform();
    glm::vec3 heading = t.forward();
    EXPECT_GT(c.side * heading.x, 0.3f);
    EXPECT_GT(c.side * t.position().x, 1.0f);
    EXPECT_GT(t.up().y, 0.95f);
    // The car goes where it points: the tyres grip.
    glm::vec3 v = car.body->velocity();
    EXPECT_GT(glm::dot(glm::normalize(v), heading), 0.98f);
    // Both front wheels roll with the car; the steering shows in their pose.
    glm::vec3 hub;
    glm::quat turn;
    car.frontLeft().GetWorldPose(hub, turn);
    // A positive angle about y swings the forward axis toward +x, which is to the right. The
    // steering is applied in the car's own frame first, then the car's rotation.
    glm::vec3 steered = t.rotation() * glm::angleAxis(glm::radians(c.steer), glm::vec3(0, 1, 0)) *
                        glm::vec3(0, 0, 1);
    // The pose also holds the wheel's roll, which turns its forward axis round and round. The axle
    // stays put under that roll, so it is the axle that is compared with the steered direction.
    glm::vec3 axle = turn * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::dot(axle, steered), 0, 1e-4f);
    WheelContact hit;
    ASSERT_TRUE(car.frontLeft().GetGroundContact(hit));
    EXPECT_NEAR(glm::dot(hit.forwardDir, steered), 1, 1e-3f);
    // Up crossed with forward is the wheel's right: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    EXPECT_NEAR(glm::dot(hit.sidewaysDir, glm::cross(glm::vec3(0, 1, 0), hit.forwardDir)), 1,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, WheelSteerTest,
                         ::testing::Values(SteerCase{"Right", 20, 1}, SteerCase{"Left", -20, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelColliderTest, TooMuchSteeringAtSpeedSlidesSideways) {
    WheelCar car = SettledCar();
    car.body->SetCenterOfMass({0, -1, 0});  // keeps it on its wheels while it slides
    car.SetMotor(600, 600);
    // With full grip, 4 * 600 / 0.4 / 1500 = 4 m/s^2, or about 12 m/s after these three seconds.
    Run(150);
    car.SetMotor(0, 0);
    car.SetSteer(35);
    float largest = 0;
    for (int i = 0; i < 100; ++i) {
        Run(1);
        WheelContact hit;
        // A wheel that lifts off in the slide has no contact, and that step is passed over. The
        // size of the slip is kept whatever its sign, and its peak is what counts.
        if (car.frontLeft().GetGroundContact(hit))
            largest = std::max(largest, std::abs(hit.sidewaysSlip));
    }
    EXPECT_GT(largest, 2);
}

TEST_F(WheelColliderTest, InTheAirTheWheelSpinsWithItsTorque) {
    WheelCar car = MakeWheelCar(engine, {0, 10, 0});
    car.body->useGravity = false;
    WheelCollider& driven = car.frontLeft();
    WheelCollider& reversed = car.frontRight();
    const float torque = 50;
    driven.motorTorque = torque;
    reversed.motorTorque = -torque;
    const int n = 10;
    Run(n);

    EXPECT_FALSE(driven.isGrounded());
    WheelContact hit;
    // A marker: a failed GetGroundContact must leave the caller's contact as it was.
    hit.force = -1;
    EXPECT_FALSE(driven.GetGroundContact(hit));
    EXPECT_EQ(hit.force, -1);
    // A solid disc (I = m r^2 / 2) under the torque, less the wheel's own damping.
    float inertia = 0.5f * driven.mass * driven.radius * driven.radius;
    // Each step keeps this share of the spin and adds torque * kStep / inertia. Summed over n
    // steps, that series is torque / damping * (1 - keep^n), which is the line below. It needs a
    // damping rate above zero.
    float keep = 1 - driven.wheelDampingRate * kStep / inertia;
    float omega = torque / driven.wheelDampingRate * (1 - std::pow(keep, static_cast<float>(n)));
    float expectedRpm = omega / glm::two_pi<float>() * 60;
    EXPECT_NEAR(driven.rpm(), expectedRpm, 1e-3f * expectedRpm);
    EXPECT_NEAR(reversed.rpm(), -expectedRpm, 1e-3f * expectedRpm);
    EXPECT_EQ(car.wheels[2]->rpm(), 0);
    // No ground, no push.
    EXPECT_EQ(car.body->transform().position(), glm::vec3(0, 10, 0));
    EXPECT_EQ(car.body->velocity(), glm::vec3(0));

    // The brake has to bring the wheel to exactly zero and hold it there, not push it past into a
    // backward spin.
    driven.motorTorque = 0;
    driven.brakeTorque = 100;
    Run(5);
    EXPECT_EQ(driven.rpm(), 0);

    // Hanging free, the hub is at the bottom of its travel.
    glm::vec3 hub;
    glm::quat turn;
    driven.GetWorldPose(hub, turn);
    // The car has not turned, so the full travel is straight down from the wheel's center.
    ExpectWheelVec(hub, driven.worldCenter() - glm::vec3(0, driven.suspensionDistance, 0), 1e-5f);
}

TEST_F(WheelColliderTest, FallingCarLandsOnItsWheels) {
    MakeFloor(engine);
    WheelCar car = MakeWheelCar(engine, {0, 4, 0});
    // After 0.2 s the car has dropped only about 0.2 m from a height of 4, so the wheels are still
    // far above the floor.
    Run(10);
    EXPECT_FALSE(car.frontLeft().isGrounded());
    Run(240);
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(car.body->transform().position().y, car.restHeight(), 5e-3f);
}

// One kind of block under the front left wheel, and whether the wheel may stand on it. Each
// refused case differs from the plain solid block in a single flag.
struct BelowCase {
    const char* name;
    bool partOfCar;
    bool trigger;
    bool ignoredLayer;
    bool grounded;
};

class WheelGroundTest : public WheelColliderTest,
                        public ::testing::WithParamInterface<BelowCase> {};

// What the ray may stand on, with nothing else under the car.
TEST_P(WheelGroundTest, WhatCountsAsGround) {
    const BelowCase& c = GetParam();
    WheelCar car = MakeWheelCar(engine, {0, 10, 0});
    car.body->useGravity = false;
    engine.Get<PhysicsWorld>().IgnoreLayerCollision(0, 9);
    // The block is 0.4 high, so its top is 0.3 below the wheel's center, within the 0.3 of travel
    // plus 0.4 of radius. It is too narrow to reach the front right wheel, which must stay
    // ungrounded. With gravity off, the car is still there when the step looks.
    const glm::vec3 under = car.frontLeft().worldCenter() - glm::vec3(0, 0.5f, 0);
    SceneObject& block = engine.CreateObject("block");
    if (c.partOfCar) block.transform().SetParent(&car.body->transform());
    block.transform().SetPosition(under);
    AddBox(block, glm::vec3(0.4f), c.trigger);
    if (c.ignoredLayer) block.layer = 9;
    Run(1);
    EXPECT_EQ(car.frontLeft().isGrounded(), c.grounded);
    EXPECT_FALSE(car.frontRight().isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Blocks, WheelGroundTest,
                         ::testing::Values(BelowCase{"Solid", false, false, false, true},
                                           BelowCase{"PartOfTheCar", true, false, false, false},
                                           BelowCase{"Trigger", false, true, false, false},
                                           BelowCase{"IgnoredLayer", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelColliderTest, GroundGoneMeansNoGroundHit) {
    WheelCar car = SettledCar();
    SceneObject* floor = engine.Find("floor");
    ASSERT_TRUE(floor);
    // The floor goes at the end of this frame, while the wheel's last contact still refers to it.
    // Both ways of asking for the ground have to notice that by themselves.
    engine.Destroy(*floor);
    engine.Step();
    // Before the next step knows, the wheel already forgets a ground that is no more.
    EXPECT_FALSE(car.frontLeft().isGrounded());
    WheelContact hit;
    EXPECT_FALSE(car.frontLeft().GetGroundContact(hit));
    Run(20);
    EXPECT_LT(car.body->velocity().y, -1);
}

// Enabling or disabling a wheel changes the count at once, with no step between. Destroying its
// object takes effect at the end of the frame, hence the engine.Step() before the last count. With
// one wheel off, the others are each given 1500 / 3 = 500 kg.
TEST_F(WheelColliderTest, WheelsComeAndGoWithTheirObjects) {
    WheelCar car = SettledCar();
    EXPECT_EQ(engine.Get<PhysicsWorld>().wheelCount(), 4u);
    car.frontLeft().SetEnabled(false);
    EXPECT_EQ(engine.Get<PhysicsWorld>().wheelCount(), 3u);
    EXPECT_FALSE(car.frontLeft().isGrounded());
    Run(100);
    // Three wheels share the weight now; the corner without one sags.
    EXPECT_NEAR(car.frontRight().sprungMass(), WheelCar::kMass / 3, 1e-3f);
    EXPECT_LT(car.frontLeft().worldCenter().y, car.frontRight().worldCenter().y - 0.05f);
    car.frontLeft().SetEnabled(true);
    Run(150);
    EXPECT_NEAR(car.body->transform().position().y, car.restHeight(), 5e-3f);
    engine.Destroy(car.wheels[3]->object());
    engine.Step();
    EXPECT_EQ(engine.Get<PhysicsWorld>().wheelCount(), 3u);
}

// With no body there is nothing to carry or push, so the load and sprung mass are 0 and the motor
// torque does not spin the wheel. It still finds the floor, and its pose puts the hub one radius
// above it.
TEST_F(WheelColliderTest, WheelWithoutBodyStillFeelsTheGround) {
    MakeFloor(engine);
    SceneObject& post = engine.CreateObject("post");
    post.transform().SetPosition({3, 0.6f, 0});
    auto& wheel = post.Add<WheelCollider>();
    wheel.motorTorque = 100;
    Run(5);
    EXPECT_TRUE(wheel.isGrounded());
    EXPECT_EQ(wheel.attachedRigidbody(), nullptr);
    EXPECT_EQ(wheel.rpm(), 0);
    EXPECT_EQ(wheel.sprungMass(), 0);
    WheelContact hit;
    ASSERT_TRUE(wheel.GetGroundContact(hit));
    EXPECT_EQ(hit.force, 0);
    glm::vec3 hub;
    glm::quat turn;
    wheel.GetWorldPose(hub, turn);
    ExpectWheelVec(hub, {3, wheel.radius, 0}, 1e-4f);
}

TEST_F(WheelColliderTest, DrivingOnAFloatingRaftPushesItBack) {
    SceneObject& raft = MakeBox(engine, "raft", {0, -0.5f, 0}, {40, 1, 40});
    auto& raftBody = raft.Add<PhysicsBody>();
    raftBody.mass = 3000;
    raftBody.useGravity = false;
    // Frozen in height and rotation, the raft stays level under the car's weight with its top at y
    // = 0. It remains free to slide along z, which is the motion measured.
    raftBody.constraints =
        PhysicsBodyConstraints::FreezePositionY | PhysicsBodyConstraints::FreezeRotation;
    WheelCar car = MakeWheelCar(engine, {0, 1.2f, 0});
    Run(150);
    car.SetMotor(300, 300);
    Run(40);
    // The tyres push the raft backwards as hard as they push the car forwards.
    EXPECT_GT(car.body->velocity().z, 0.5f);
    // Starting from rest, the two momenta must cancel: a 1500 kg car at 1 m/s leaves the 3000 kg
    // raft at -0.5 m/s. The tolerance is 2% of the car's momentum.
    EXPECT_NEAR(raftBody.velocity().z * raftBody.mass, -car.body->velocity().z * WheelCar::kMass,
                0.02f * car.body->velocity().z * WheelCar::kMass);
}

// Two runs of the same drive end in the same place, bit for bit.
TEST(WheelDeterminismTest, SameDriveSameResult) {
    // Each call builds its own engine and car, so nothing but the same sequence of inputs links
    // the two runs. It covers settling, driving, steering and braking.
    auto drive = [] {
        Engine engine;
        auto& stepper = engine.CreateObject("clock").Add<Stepper>();
        MakeFloor(engine);
        WheelCar car = MakeWheelCar(engine, {0, 1.3f, 0});
        RunSteps(engine, stepper, 50);
        car.SetMotor(350, 100);
        RunSteps(engine, stepper, 50);
        car.SetSteer(15);
        RunSteps(engine, stepper, 80);
        car.SetBrake(800);
        RunSteps(engine, stepper, 40);
        return std::pair(car.body->transform().position(), car.frontLeft().rpm());
    };
    auto first = drive();
    auto second = drive();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    // A car that never moved would match itself too, so the drive must have gone somewhere.
    EXPECT_GT(glm::length(first.first), 5);
}

}  // namespace
