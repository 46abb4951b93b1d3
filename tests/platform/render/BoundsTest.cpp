/*
 * Checks the axis-aligned world box a MeshDrawer reports as its object is moved, turned and
 * scaled. A table of cases feeds one parameterised body, which builds a fresh Engine and compares
 * centre and size axis by axis. Separate tests cover a transform inherited from a parent and a
 * drawer without a mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"

using namespace lf;

namespace {

struct MeshBoundsCase {
    const char* name;
    glm::vec3 position, euler, scale;
    glm::vec3 center, size;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace
// to be used in failure messages.
void PrintTo(const MeshBoundsCase& c, std::ostream* os) {
    *os << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") scale ("
        << c.scale.x << ", " << c.scale.y << ", " << c.scale.z << ")";
}

class RendererBounds : public ::testing::TestWithParam<MeshBoundsCase> {};

TEST_P(RendererBounds, BoxTheTransformedMesh) {
    const MeshBoundsCase& c = GetParam();
    Engine engine;
    SceneObject& o = engine.CreateObject("box");
    o.transform().SetPosition(c.position);
    o.transform().SetEulerAngles(c.euler);
    o.transform().SetLocalScale(c.scale);
    auto& r = o.Add<MeshDrawer>(std::make_shared<const Mesh>(Primitives::Box({2, 1, 1})), nullptr);
    Bounds b = r.bounds();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center[i], c.center[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(b.size[i], c.size[i], 1e-4f) << "axis " << i;
    }
}

// Both edges of the footprint project onto each axis: (2 + 1) · cos 45° ≈ 2.121.
const float kTurnedDiag = 3 * std::sqrt(0.5f);  // a 2×1 footprint turned 45 degrees

// The last case shows that scale acts before rotation: 2×1×1 scaled by (1, 3, 1) is 2×3×1, and the
// turn about z makes it 3×2×1. Case names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Transforms, RendererBounds,
    ::testing::Values(
        MeshBoundsCase{"AsBuilt", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 1, 1}},
        MeshBoundsCase{"MovedAndScaled", {5, 1, -2}, {0, 0, 0}, {1, 2, 3}, {5, 1, -2}, {2, 2, 3}},
        MeshBoundsCase{"QuarterTurnAboutY", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 2}},
        MeshBoundsCase{"EighthTurnAboutY",
                       {1, 0, 0},
                       {0, 45, 0},
                       {1, 1, 1},
                       {1, 0, 0},
                       {kTurnedDiag, 1, kTurnedDiag}},
        MeshBoundsCase{
            "QuarterTurnAboutZScaled", {0, 0, 0}, {0, 0, 90}, {1, 3, 1}, {0, 0, 0}, {3, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshDrawerBounds, FollowTheParentsTransform) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = engine.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    auto& r = child.Add<MeshDrawer>(std::make_shared<const Mesh>(Primitives::Box()), nullptr);
    Bounds b = r.bounds();
    // The parent scales the child's offset as well as its size: 10 + 2 · 1 = 12, and the box runs
    // from 11 to 13 in x.
    EXPECT_NEAR(b.center.x, 12, 1e-5f);
    EXPECT_NEAR(b.size.x, 2, 1e-5f);
    EXPECT_TRUE(b.Contains({12.9f, 0.9f, -0.9f}));
    EXPECT_FALSE(b.Contains({13.1f, 0, 0}));
}

TEST(MeshDrawerBounds, NoMeshIsAPointAtTheObject) {
    Engine engine;
    SceneObject& o = engine.CreateObject("empty");
    o.transform().SetPosition({1, 2, 3});
    Bounds b = o.Add<MeshDrawer>().bounds();
    EXPECT_EQ(b.center, glm::vec3(1, 2, 3));
    EXPECT_EQ(b.size, glm::vec3(0));
}

}  // namespace
