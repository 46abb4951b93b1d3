// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/GroundCover.h"

using namespace lf;

namespace {

// A level's ground: a slab's top at -0.1 from -800 to 800 across and -700 to 900 along.
RenderSettings LevelGround() {
    RenderSettings s;
    s.groundHeight = -0.1f;
    s.groundArea = {-800, -700, 800, 900};
    return s;
}

// Camera maths needs no GL: a plain engine keeps the 1280×720 design screen.
class GroundCoverMath : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    Camera& MakeCamera(glm::vec3 position, glm::vec3 lookAt, float roll = 0) {
        SceneObject& o = engine.CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().LookAt(lookAt);
        glm::vec3 euler = o.transform().eulerAngles();
        o.transform().SetEulerAngles({euler.x, euler.y, roll});
        auto& camera = o.Add<Camera>();
        camera.fieldOfView = 55;
        camera.farClipPlane = 400;
        return camera;
    }

    static GroundCover CoverOf(const Camera& camera, const RenderSettings& s) {
        float t = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        return GroundCover::Of(CameraView::Of(camera), {t * camera.aspect(), t}, s);
    }

    // Whether the view through the centre of pixel (x, y), counted from the bottom left, meets
    // the ground inside its area, past the near plane and no deeper than `depth`: worked out
    // from the camera's own rays, not from the cover's maths.
    static bool MeetsGround(const Camera& camera, const RenderSettings& s, int x, int y,
                            float depth) {
        glm::vec2 at{(static_cast<float>(x) + 0.5f) / kWidth,
                     (static_cast<float>(y) + 0.5f) / kHeight};
        Ray ray = camera.ViewportPointToRay(at);
        glm::vec3 eye = camera.transform().position();
        if (ray.direction.y >= 0 || eye.y <= s.groundHeight) return false;
        glm::vec3 hit = eye + ray.direction * ((s.groundHeight - eye.y) / ray.direction.y);
        float along = glm::dot(hit - eye, camera.transform().forward());
        return along >= camera.nearClipPlane && along <= depth && hit.x >= s.groundArea.x &&
               hit.x <= s.groundArea.z && hit.z >= s.groundArea.y && hit.z <= s.groundArea.w;
    }

    // Every pixel of the rows counted meets the ground; unless the count is known to fall
    // short, a row a little above them does not.
    static void ExpectRowsMatchTheRays(const Camera& camera, const RenderSettings& s, float depth,
                                       int rows, bool tight) {
        auto rowMeets = [&](int y) {
            for (int x = 0; x < kWidth; x += 7)
                if (!MeetsGround(camera, s, x, y, depth)) return false;
            return MeetsGround(camera, s, kWidth - 1, y, depth);
        };
        for (int y = 0; y < rows; ++y) ASSERT_TRUE(rowMeets(y)) << "row " << y << " of " << rows;
        if (tight && rows + 3 < kHeight) {
            EXPECT_FALSE(rowMeets(rows + 3)) << "rows " << rows << " too few";
        }
    }

    Engine engine;
};

// The level's camera, behind the gun over the road.
constexpr glm::vec3 kLevelEye{0, 5.4f, 217.4f}, kLevelLook{0, 0.8f, 188};

TEST_F(GroundCoverMath, RowsCountedAreThoseWhoseEveryViewMeetsTheGround) {
    struct Case {
        const char* name;
        glm::vec3 eye, look;
        float roll;
        float depth;
        // Near an edge behind it the camera counts only as far as that edge, in any direction.
        bool tight = true;
    };
    const Case cases[] = {
        {"up to the far plane", kLevelEye, kLevelLook, 0, 400},
        {"up to the fog's start", kLevelEye, kLevelLook, 0, 48},
        {"rolled in a shake", kLevelEye, kLevelLook, 12, 400},
        {"near the area's edge", {0, 5.4f, 880}, {0, 0.8f, 850}, 0, 400, false},
        {"looking steeply down", {0, 40, 0}, {0, 0, -20}, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.eye, c.look, c.roll);
        const RenderSettings s = LevelGround();
        const int rows = CoverOf(camera, s).RowsWithin(c.depth, kHeight);
        EXPECT_GT(rows, 0);
        ExpectRowsMatchTheRays(camera, s, std::min(c.depth, camera.farClipPlane), rows, c.tight);
        engine.Destroy(camera.object());
        engine.StepFrames(1);
    }
}

TEST_F(GroundCoverMath, TheSkyIsHiddenUpToWhereTheFarPlaneCutsTheGround) {
    Camera& camera = MakeCamera(kLevelEye, kLevelLook);
    const GroundCover cover = CoverOf(camera, LevelGround());
    const int sky = cover.RowsHidingSky(kHeight);
    EXPECT_EQ(sky, cover.RowsWithin(400, kHeight));
    EXPECT_EQ(sky, cover.RowsWithin(5000, kHeight)) << "nothing past the far plane is drawn";
    EXPECT_LT(cover.RowsWithin(48, kHeight), sky);
    // The horizon lies about a third of the way down this view: the rest is ground.
    EXPECT_GT(sky, kHeight / 2);
    EXPECT_LT(sky, kHeight * 3 / 4);
}

TEST_F(GroundCoverMath, NoRowsWithoutAGroundUnderTheCamera) {
    struct Case {
        const char* name;
        glm::vec3 eye, look;
        float roll;
        bool declared = true;
    };
    const Case cases[] = {
        {"no ground declared", kLevelEye, kLevelLook, 0, false},
        {"outside the area", {900, 5.4f, 217}, {900, 0.8f, 188}, 0},
        {"under the ground", {0, -1, 217}, {0, -1.5f, 188}, 0},
        {"closer over it than the near plane reaches", {0, 0.05f, 217}, {0, 0, 188}, 0},
        {"looking up, the ground all below the view", kLevelEye, {0, 60, 188}, 0},
        {"upside down", kLevelEye, kLevelLook, 180},
        {"on its side", kLevelEye, kLevelLook, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.eye, c.look, c.roll);
        const RenderSettings s = c.declared ? LevelGround() : RenderSettings{};
        EXPECT_EQ(CoverOf(camera, s).RowsHidingSky(kHeight), 0);
        engine.Destroy(camera.object());
        engine.StepFrames(1);
    }
}

}  // namespace
