/*
 * Checks that a wheel model hangs, sits, steers and spins with the collider it is bound to, and
 * that a sliding tyre leaves marks. Each test starts with Build, which makes the car, hangs the
 * model under its body and gives the script a template that counts its own copies in skids. The
 * tests then step the engine and compare the model's pose with one worked out from the collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "opponents/WheelAlignment_Script.h"
#include "platform/physics/WheelCarKit.h"
#include "support/GameFixture.h"

namespace {

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between them, so the tolerance lets through about half a
// degree.
void ExpectTurn(glm::quat actual, glm::quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5f);
}

// The box car of the physics tests with a wheel model following its front-left wheel.
class WheelAlignmentTest : public GameFixture {
protected:
    void Build(glm::vec3 at, bool withFloor) {
        if (withFloor) physics_test::MakeFloor(engine());
        car = physics_test::MakeWheelCar(engine(), at);
        lf::SceneObject& model = engine().CreateObject("wheel model", &car.body->transform());
        align = &model.Add<WheelAlignment_Script>();
        align->CorrespondingCollider = car.frontLeft();
        // The body runs whenever a copy is made, so skids counts marks without searching the
        // scene, and the name lets a test find one.
        align->SlipPrefab = lf::Template("skid", [this](lf::SceneObject& root) {
            root.name = "skid";
            ++skids;
        });
    }
    lf::Transform& model() const { return align->transform(); }

    physics_test::WheelCar car;
    WheelAlignment_Script* align = nullptr;
    int skids = 0;
};

TEST_F(WheelAlignmentTest, HangsAtTheBottomOfTheSuspensionInTheAir) {
    Build({0, 10, 0}, false);
    // Without gravity and floor the car stays where it is and nothing pushes the wheel up, so the
    // suspension is at full length.
    car.body->useGravity = false;
    car.frontLeft().steerAngle = 15;
    engine().Step();
    const lf::WheelCollider& w = car.frontLeft();
    ExpectVec(model().position(), w.worldCenter() - w.up() * w.suspensionDistance, 1e-5f);
    // The steer angle is a turn about the collider's own up axis, applied on top of its world
    // rotation.
    ExpectTurn(model().rotation(), w.transform().rotation() * lf::EulerToQuat({0, 15, 0}));
    EXPECT_EQ(skids, 0);
}

TEST_F(WheelAlignmentTest, SitsOnTheGroundOneRadiusUp) {
    Build({0, 1.2f, 0}, true);
    engine().StepFrames(120);
    const lf::WheelCollider& w = car.frontLeft();
    ASSERT_TRUE(w.isGrounded());
    glm::vec3 below = w.worldCenter();
    // The floor's surface is at height 0, so the hub of a resting wheel is one radius up.
    ExpectVec(model().position(), {below.x, w.radius, below.z}, 1e-4f);
    // The same place the collider reports for its wheel.
    glm::vec3 hub;
    glm::quat turn;
    w.GetWorldPose(hub, turn);
    ExpectVec(model().position(), hub, 2e-3f);
}

TEST_F(WheelAlignmentTest, SpinsAtTheWheelsRpm) {
    Build({0, 10, 0}, false);
    car.body->useGravity = false;
    // Off the ground the torque meets no grip, so the wheel spins up quickly.
    car.frontLeft().motorTorque = 20;
    car.frontLeft().steerAngle = -10;
    float dt = 0;
    for (int frame = 0; frame < 90; ++frame) {
        float before = align->RotationValue;
        engine().Step();
        dt = engine().time().frameTime();
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The pose uses the spin as it was, then the spin moves on by rpm x 6 degrees a second.
        const lf::WheelCollider& w = car.frontLeft();
        ExpectTurn(model().rotation(),
                   w.transform().rotation() * lf::EulerToQuat({before, -10, 0}));
        // One turn a minute is 360 / 60 = 6 degrees a second, so 60 rpm adds 6 degrees in a frame
        // of 1/60 s. The value wraps at 360: 358 + 6 gives 4.
        float expected = std::fmod(before + w.rpm() * 6 * dt, 360.0f);
        EXPECT_NEAR(align->RotationValue, expected, 1e-3f);
    }
    // Without this check the loop would also pass with a wheel that never moved.
    EXPECT_GT(car.frontLeft().rpm() * 6 * dt, 1);  // it did turn, several degrees a frame
}

TEST_F(WheelAlignmentTest, SidewaysSlideLeavesSkidMarksAtTheContact) {
    Build({0, 1.2f, 0}, true);
    engine().StepFrames(120);
    EXPECT_EQ(skids, 0);
    // Shoved sideways at 6 m/s: the tyres slide.
    car.body->SetVelocity({6, 0, 0});
    // A frame need not hold a fixed step; the slide shows from the first step on.
    for (int frame = 0; frame < 3 && skids == 0; ++frame) engine().Step();
    // The loop stops at the frame of the first mark, so exactly 1 also shows that one frame leaves
    // no more than one.
    ASSERT_EQ(skids, 1);
    lf::SceneObject* skid = engine().Find("skid");
    ASSERT_TRUE(skid);
    lf::WheelContact hit;
    ASSERT_TRUE(car.frontLeft().GetGroundContact(hit));
    EXPECT_GT(std::abs(hit.sidewaysSlip), 2);
    ExpectVec(skid->transform().position(), hit.point, 1e-5f);
    // The mark keeps the identity rotation (w comes first in glm's constructor) and doesn't turn
    // with the wheel.
    ExpectTurn(skid->transform().rotation(), glm::quat(1, 0, 0, 0));
    // Once the tyres grip again the marks stop.
    engine().StepFrames(120);
    // Marks made while the car was still slowing down are allowed; only the count from here on has
    // to stand still.
    int settled = skids;
    engine().StepFrames(30);
    EXPECT_EQ(skids, settled);
}

TEST_F(WheelAlignmentTest, WithoutAPrefabOrACollider) {
    Build({0, 1.2f, 0}, true);
    // An empty template with the same shove as in the skid test: the slide must pass without a
    // mark.
    align->SlipPrefab = lf::Template();
    engine().StepFrames(60);
    car.body->SetVelocity({6, 0, 0});
    engine().StepFrames(3);
    EXPECT_EQ(skids, 0);

    align->CorrespondingCollider = nullptr;
    // The pose is compared in local space because the model is a child of the body, which goes on
    // moving after the shove.
    glm::vec3 local = model().localPosition();
    glm::quat turn = model().localRotation();
    float spin = align->RotationValue;
    engine().StepFrames(30);
    EXPECT_EQ(model().localPosition(), local);
    EXPECT_EQ(model().localRotation(), turn);
    EXPECT_EQ(align->RotationValue, spin);
}

}  // namespace
