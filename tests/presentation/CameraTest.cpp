/*
 * Drives the showroom, orbit and follow cameras through a real engine, one frame at a time, and
 * checks where they come to rest. Input is injected before a step and read by the components
 * during it, so the order of injection and stepping is part of each test. The showroom camera's
 * depth and the mouse orbit's target are static members, set on the class and not on one camera.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "opponents/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "presentation/CameraOrbit.h"
#include "presentation/MouseOrbitForcamera.h"
#include "presentation/SmoothFollowCopy.h"
#include "presentation/SmoothFollowPlayer.h"
#include "support/GameFixture.h"
#include "support/TurntableStand.h"

namespace {

class CameraTest : public GameFixture {
protected:
    lf::SceneObject& Target(glm::vec3 at = {0, 0, 0}) {
        lf::SceneObject& t = engine().CreateObject("target");
        t.transform().SetPosition(at);
        return t;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine().Step();
    }
    lf::Input& input() { return engine().Get<lf::Input>(); }
};

// zCor is kept on the arc: at most 0.98 of the radius, at least 0.5.
TEST_F(CameraTest, TheShowroomCameraSettlesOnItsArcLookingAtTheTarget) {
    struct Case {
        float zCor;
        float settledZ;
    };
    // The arc has radius 13, so the height is sqrt(169 - z * z). Depth 10 stays as it is and gives
    // about 8.31; 50 is cut to 12.74, giving about 2.59; 0.1 is raised to 0.5, giving about 12.99.
    for (Case c : {Case{10, 10}, Case{50, 0.98f * 13}, Case{0.1f, 0.5f}}) {
        lf::SceneObject& target = Target();
        lf::SceneObject& cam = engine().CreateObject("showroom camera");
        cam.transform().SetPosition({0, 2, -3});
        auto& follow = cam.Add<SmoothFollowCopy>();
        follow.target = target;
        SmoothFollowCopy::zCor = c.zCor;
        // Each frame covers 0.025 of the remaining way, so after 900 frames 0.975^900 of it is
        // left, about 1e-10, far inside the tolerances below.
        Steps(900);
        const glm::vec3 at = cam.transform().position();
        // The camera writes the limited depth back to the static, so the value set above is itself
        // corrected.
        EXPECT_NEAR(SmoothFollowCopy::zCor, c.settledZ, 1e-5f) << c.zCor;
        EXPECT_NEAR(-at.z, c.settledZ, 1e-3f) << c.zCor;
        EXPECT_NEAR(at.y, std::sqrt(169 - c.settledZ * c.settledZ), 1e-3f) << c.zCor;
        const glm::vec3 toTarget = glm::normalize(-at);
        EXPECT_GT(glm::dot(cam.transform().forward(), toTarget), 0.9999f) << c.zCor;
        // zCor is shared by each SmoothFollowCopy, so this case's camera and target go before the
        // next case makes its own.
        engine().Destroy(cam);
        engine().Destroy(target);
        engine().Step();
    }
    EXPECT_NEAR(std::sqrt(169.0f - 100.0f), 8.31f, 0.01f);
}

TEST_F(CameraTest, ItMovesAFixedShareOfTheWayEachFrameAndNothingWithoutATarget) {
    lf::SceneObject& cam = engine().CreateObject("showroom camera");
    auto& follow = cam.Add<SmoothFollowCopy>();
    Steps(10);
    EXPECT_EQ(cam.transform().position(), glm::vec3(0));
    follow.target = Target();
    engine().Step();
    // No depth is set here, so the test relies on zCor starting at 10. From the origin, one frame
    // then leads to about (0, 0.208, -0.25).
    const glm::vec3 goal{0, std::sqrt(69.0f), -10};
    EXPECT_NEAR(glm::length(cam.transform().position() - goal * 0.025f), 0, 1e-4f);
}

TEST_F(CameraTest, DraggingTheShownVehicleUpAndDownMovesTheShowroomCamera) {
    auto& base = TurntableStand(engine());
    base.OnFollowDistanceDrag += [](float change) { SmoothFollowCopy::zCor += change; };
    input().InjectPointer({640, 360});
    input().InjectMouseButton(0, true);
    // This step gives the drag its starting point; only the movement before the next step counts.
    // The 40 pixels become a change of -2, taking zCor from 10 to 8.
    engine().Step();
    input().InjectPointer({640, 320});  // 40 px down (y grows upwards): two units closer
    engine().Step();
    EXPECT_NEAR(SmoothFollowCopy::zCor, 8, 1e-5f);
}

TEST_F(CameraTest, AnOrbitCameraWithoutATargetMakesOneInFrontAndMeasuresItsDistance) {
    lf::SceneObject& cam = engine().CreateObject("orbit camera");
    cam.transform().SetPosition({1, 2, 3});
    auto& orbit = cam.Add<CameraOrbit>();
    // Set before the first step, because the missing target is made there: an unrotated camera
    // looks along +z, so 7 units ahead of (1, 2, 3) is (1, 2, 10).
    orbit.distance = 7;
    engine().Step();
    lf::SceneObject* made = orbit.target.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Cam Target");
    EXPECT_NEAR(glm::length(made->transform().position() - glm::vec3(1, 2, 10)), 0, 1e-4f);
    EXPECT_NEAR(orbit.currentDistance, 7, 1e-4f);
    EXPECT_NEAR(orbit.xDeg, 0, 1e-3f);
    EXPECT_NEAR(orbit.yDeg, 0, 1e-3f);
}

TEST_F(CameraTest, TheWheelZoomsWithinItsLimitsAndAltWithTheMiddleButtonOrbits) {
    lf::SceneObject& cam = engine().CreateObject("orbit camera");
    cam.transform().SetPosition({0, 0, -5});
    auto& orbit = cam.Add<CameraOrbit>();
    orbit.target = Target();
    engine().Step();
    for (int i = 0; i < 200; ++i) {
        input().InjectScroll({0, -1});
        engine().Step();
    }
    EXPECT_FLOAT_EQ(orbit.desiredDistance, 20);
    // The wanted distance lands exactly on its limit, while the camera eases towards it, hence the
    // looser tolerance.
    EXPECT_NEAR(glm::length(cam.transform().position()), 20, 0.05f);
    for (int i = 0; i < 200; ++i) {
        input().InjectScroll({0, 3});
        engine().Step();
    }
    EXPECT_FLOAT_EQ(orbit.desiredDistance, 0.6f);

    input().InjectKey(SDLK_LALT, true);
    input().InjectMouseButton(2, true);
    input().InjectPointer({640, 360});
    // With both held, this frame sets the pointer's starting point, so the drag is measured from
    // 360.
    engine().Step();
    for (int i = 0; i < 60; ++i) {
        input().InjectPointer({640, 360.0f - 10 * (i + 1)});  // the pointer moving down: pitch up
        engine().Step();
    }
    EXPECT_FLOAT_EQ(orbit.yDeg, 80);  // clamped to the pitch limit
}

TEST_F(CameraTest, PitchFoldsOnceThenClamps) {
    struct Case {
        float angle, expected;
    };
    // One full turn is taken off or added before the limits apply: -400 becomes -40 and 400
    // becomes 40. 100 and -90 are within a turn and go straight to the nearest limit.
    for (Case c : {Case{-400, -40}, Case{400, 40}, Case{100, 80}, Case{-90, -80}, Case{30, 30}})
        EXPECT_FLOAT_EQ(CameraOrbit::ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
}

TEST_F(CameraTest, FollowAndMouseOrbitCamerasStayPutWithoutTheirTargets) {
    lf::SceneObject& cam = engine().CreateObject("cams");
    cam.transform().SetPosition({4, 5, 6});
    // Kinematic, so gravity does not move the object and the exact position check below tells only
    // of the cameras.
    cam.Add<lf::PhysicsBody>().isKinematic = true;
    cam.Add<SmoothFollowPlayer>();
    cam.Add<MouseOrbitForcamera>();
    input().InjectPointer({10, 10});
    Steps(3);
    // The pointer has to move between steps, or the mouse orbit would have no movement to ignore.
    input().InjectPointer({300, 200});
    Steps(3);
    EXPECT_EQ(cam.transform().position(), glm::vec3(4, 5, 6));
    EXPECT_TRUE(cam.Find<lf::PhysicsBody>()->freezeRotation);

    // Given a target they do follow it: the mouse orbit sits `distance` away.
    MouseOrbitForcamera::target = Target({0, 0, 50});
    engine().Step();
    // The test sets no distance, so 10 is the component's own default, reached in a single step.
    EXPECT_NEAR(glm::length(cam.transform().position() - glm::vec3(0, 0, 50)), 10, 1e-3f);
}

}  // namespace
