/*
 * Checks a camera's conversions between world, screen and viewport points, its rays, its GL
 * matrices and the choice of the main camera. Each test gets its own engine from the fixture and
 * places cameras in it, then compares results with hand-worked values, with the inverse conversion
 * or with the matrices. Screen and viewport points carry the depth along the view axis in z, and
 * their y grows upwards from the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace lf;

namespace {

// Camera maths needs no GL: a plain engine keeps the 1280×720 design screen.
class CameraMath : public ::testing::Test {
protected:
    Camera& MakeCamera(glm::vec3 position = {0, 0, 0}, glm::vec3 euler = {0, 0, 0}) {
        SceneObject& o = engine.CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.Add<Camera>();
    }
    Engine engine;
};

void ExpectVec3Near(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraMath, WorldToScreenAndBackReturnsThePoint) {
    Camera& camera = MakeCamera({3, 4, -10}, {15, 30, 5});
    camera.fieldOfView = 50;
    const glm::vec3 points[] = {{3, 4, 0}, {10, -2, 20}, {-5, 8, 3}, {0, 0, 100}};
    for (glm::vec3 p : points) {
        glm::vec3 screen = camera.WorldToScreen(p);
        // The allowed error grows with depth, because float rounding in the screen position is
        // magnified by distance: a point 99 units deep may be off by 0.1.
        ExpectVec3Near(camera.ScreenToWorld(screen), p, 1e-3f * (1 + screen.z));
    }
    const glm::vec3 screens[] = {{0, 0, 1}, {640, 360, 7}, {1279, 719, 50}, {200, 600, 0.5f}};
    for (glm::vec3 s : screens)
        ExpectVec3Near(camera.WorldToScreen(camera.ScreenToWorld(s)), s, 1e-2f);
}

TEST_F(CameraMath, ScreenZIsTheDistanceAlongTheViewAxis) {
    Camera& camera = MakeCamera({0, 2, 0}, {0, 90, 0});  // looking along +x
    // Depth is the x difference, 8, not the straight-line distance of about 8.54 that the sideways
    // offset of 3 would give. A point behind the camera keeps its sign and comes out at -8.
    glm::vec3 s = camera.WorldToScreen({8, 2, 3});
    EXPECT_NEAR(s.z, 8, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreen({-8, 2, 3}).z, -8, 1e-4f);
}

TEST_F(CameraMath, RayThroughTheScreenCentreGoesAlongForward) {
    Camera& camera = MakeCamera({1, 2, 3}, {20, -40, 0});
    Ray ray = camera.RayThroughScreen({640, 360});
    ExpectVec3Near(ray.direction, camera.transform().forward(), 1e-5f);
    // Rays start on the near plane, not at the camera's position.
    ExpectVec3Near(
        ray.origin,
        camera.transform().position() + camera.transform().forward() * camera.nearClipPlane, 1e-5f);
    // A ray off centre leans towards its side of the screen.
    Ray right = camera.RayThroughScreen({1200, 360});
    // Both vectors have unit length, so the dot product is the sine of the sideways lean; 0.3 is
    // about 17 degrees.
    EXPECT_GT(glm::dot(right.direction, camera.transform().right()), 0.3f);
    EXPECT_NEAR(glm::length(right.direction), 1, 1e-5f);
}

TEST_F(CameraMath, PointsLandOnTheirSideOfTheScreen) {
    Camera& camera = MakeCamera();
    struct Case {
        glm::vec3 world;
        bool right, top;
    };
    const Case cases[] = {{{2, 1, 10}, true, true},
                          {{-2, 1, 10}, false, true},
                          {{2, -1, 10}, true, false},
                          {{-2, -1, 10}, false, false}};
    for (const Case& c : cases) {
        glm::vec3 s = camera.WorldToScreen(c.world);
        EXPECT_EQ(s.x > 640, c.right) << c.world.x;
        EXPECT_EQ(s.y > 360, c.top) << c.world.y;
        EXPECT_GT(s.z, 0);
    }
    ExpectVec3Near(camera.WorldToScreen({0, 0, 10}), {640, 360, 10}, 1e-3f);
}

TEST_F(CameraMath, TheEdgesOfTheViewAreTheEdgesOfTheViewport) {
    Camera& camera = MakeCamera();
    camera.fieldOfView = 60;
    // The field of view is the full vertical angle, so half of it, 30 degrees, gives a half height
    // of 10 · tan 30° ≈ 5.77. The aspect ratio widens that to about 10.26.
    float z = 10, halfHeight = z * std::tan(glm::radians(30.0f));
    float halfWidth = halfHeight * 1280.0f / 720.0f;
    ExpectVec3Near(camera.WorldToViewportPoint({halfWidth, halfHeight, z}), {1, 1, z}, 1e-4f);
    ExpectVec3Near(camera.WorldToViewportPoint({-halfWidth, -halfHeight, z}), {0, 0, z}, 1e-4f);
    ExpectVec3Near(camera.ViewportToWorldPoint({1, 0, z}), {halfWidth, -halfHeight, z}, 1e-4f);
}

TEST_F(CameraMath, ScreenPointsFollowTheCameraRectAndTheScreenSize) {
    Camera& camera = MakeCamera();
    camera.rect = {0.5f, 0, 0.5f, 1};  // right half
    EXPECT_EQ(camera.pixelRect(), glm::vec4(640, 0, 640, 720));
    // The middle of the view is the middle of the camera's rect: 640 + 640 / 2 = 960.
    ExpectVec3Near(camera.WorldToScreen({0, 0, 5}), {960, 360, 5}, 1e-3f);
    engine.screen().width = 800;
    engine.screen().height = 600;
    // The new screen size must take effect on an existing camera. Its half is now 400×600, so the
    // aspect comes from the rect and not from the whole 800×600 screen, and the centre moves to
    // 400 + 200 = 600.
    EXPECT_NEAR(camera.aspect(), 400.0f / 600.0f, 1e-6f);
    ExpectVec3Near(camera.WorldToScreen({0, 0, 5}), {600, 300, 5}, 1e-3f);
}

TEST_F(CameraMath, GlMatricesAgreeWithTheScreenMaths) {
    Camera& camera = MakeCamera({-2, 5, 1}, {25, 110, 10});
    glm::mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const glm::vec3 points[] = {{0, 0, 0}, {-10, 3, -2}, {4, 6, 9}};
    for (glm::vec3 p : points) {
        glm::vec3 v = camera.WorldToViewportPoint(p);
        // Dividing by clip.w gives a usable position only for points in front of the camera, so
        // the others are left out.
        if (v.z <= camera.nearClipPlane) continue;
        glm::vec4 clip = viewProj * glm::vec4(p, 1);
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // GL's normalised coordinates run from -1 to 1 and viewport coordinates from 0 to 1, hence
        // the halving and shift: 0 becomes 0.5.
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4f);
        // GL looks down its -z: a point in front has a negative view-space z.
        EXPECT_NEAR((camera.worldToCameraMatrix() * glm::vec4(p, 1)).z, -v.z, 1e-4f);
    }
}

TEST_F(CameraMath, MainCameraPrefersTheTaggedEnabledOne) {
    EXPECT_EQ(Camera::main(engine), nullptr);
    Camera& first = MakeCamera();
    Camera& tagged = MakeCamera();
    EXPECT_EQ(Camera::main(engine), &first);
    // The tag outranks creation order, but only while its camera is enabled and its object active;
    // otherwise the choice falls back to the untagged one.
    tagged.object().tag = "MainCamera";
    EXPECT_EQ(Camera::main(engine), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(engine), &first);
    // Enabling the component again makes the inactive object the sole reason for passing it over
    // in the next check.
    tagged.SetEnabled(true);
    tagged.object().SetActiveFlag(false);
    EXPECT_EQ(Camera::main(engine), &first);
    // The tagged camera's object is still inactive here, so no candidate remains and the result is
    // null.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
