/*
 * Builds the primitive meshes and checks that they can be drawn as they are: valid indices, unit
 * normals, tight bounds and triangles wound to face outwards. One parameterised test runs these
 * checks over a table of shapes, and single tests pin down vertex counts and facing. The rest
 * covers editing a mesh: normals worked out from the winding, and parts appended through a
 * transform, where winding, colours and bounds must all stay right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

using namespace lf;

namespace {

// One row of the table below. The mesh is built inside the test by calling `make`; `size` is the
// expected extent of its bounds, 0 along the axis in which a flat shape has no thickness.
struct PrimitiveShape {
    std::string name;
    std::function<Mesh()> make;
    glm::vec3 size;
};

// googletest finds this by argument lookup and prints the name for a failing parameter instead of
// the raw bytes of the struct.
void PrintTo(const PrimitiveShape& s, std::ostream* os) {
    *os << s.name;
}

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveShape> {};

TEST_P(PrimitiveShapes, AreWellFormedAndFaceOutwards) {
    const PrimitiveShape& shape = GetParam();
    Mesh m = shape.make();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    // Must come before the loops below, which use the indices as subscripts without a check.
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-5f);

    EXPECT_NEAR(glm::length(m.bounds().center), 0, 1e-5f);
    // The cylinder reaches its full width of 1 in both x and z because 12 sides put a ring corner
    // on each axis. A side count that is not a multiple of four would fall short on one of them.
    EXPECT_NEAR(m.bounds().size.x, shape.size.x, 1e-5f);
    EXPECT_NEAR(m.bounds().size.y, shape.size.y, 1e-5f);
    EXPECT_NEAR(m.bounds().size.z, shape.size.z, 1e-5f);

    // Strictly inside a convex solid: a mix of all its corners.
    glm::vec3 inside(0);
    for (const glm::vec3& p : m.positions) inside += p / static_cast<float>(m.positions.size());
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                  c = m.positions[m.indices[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        // A triangle with no area has a zero cross product, which faces nowhere, so the dot
        // products below would mean nothing.
        ASSERT_GT(glm::length(face), 0) << "degenerate triangle " << t / 3;
        // Front faces wind so the cross product points the way the normals do...
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(face, m.normals[m.indices[t + k]]), 0) << "triangle " << t / 3;
        // ...and, for these convex shapes, away from the middle (flat ones face their normal).
        glm::vec3 centroid = (a + b + c) / 3.0f;
        // In a flat shape the mean of the corners lies in the same plane as the triangles, so the
        // dot product would be 0 and the check would fail for a correct mesh.
        if (shape.size.x > 0 && shape.size.y > 0 && shape.size.z > 0) {
            EXPECT_GT(glm::dot(face, centroid - inside), 0) << "triangle " << t / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, PrimitiveShapes,
    ::testing::Values(
        PrimitiveShape{"Box",
                       [] {
                           return Primitives::Box({2, 3, 4});
                       },
                       {2, 3, 4}},
        PrimitiveShape{"Cylinder", [] { return Primitives::Cylinder(0.5f, 2, 12); }, {1, 2, 1}},
        PrimitiveShape{"Plane", [] { return Primitives::Plane(6, 8, 3, 4); }, {6, 0, 8}},
        PrimitiveShape{"Quad", [] { return Primitives::Quad(2, 1); }, {2, 1, 0}},
        PrimitiveShape{"Wedge",
                       [] {
                           return Primitives::Wedge({1, 2, 3});
                       },
                       {1, 2, 3}}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitivesTest, FlatShapesFaceTheWayTheirLayoutSays) {
    for (const glm::vec3& n : Primitives::Quad().normals) EXPECT_EQ(n, glm::vec3(0, 0, -1));
    for (const glm::vec3& n : Primitives::Plane().normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST(PrimitivesTest, PlaneCellsMakeAGrid) {
    Mesh m = Primitives::Plane(4, 4, 3, 5);
    // Neighbouring cells share corners: 3 by 5 cells need 4 by 6 vertices, 24 in all, and two
    // triangles per cell make 30.
    EXPECT_EQ(m.vertexCount(), 4u * 6u);
    EXPECT_EQ(m.triangleCount(), 3u * 5u * 2u);
}

TEST(PrimitivesTest, CylinderSidesAreSmoothAndCapsFlat) {
    Mesh m = Primitives::Cylinder(1, 2, 8);
    int up = 0, down = 0, sideways = 0;
    // Rim points exist separately for cap and side, as one vertex holds one normal. With 8
    // segments a cap has 8 + 1 = 9 vertices, and a side ring also has 9 because its first point is
    // repeated to close it.
    for (const glm::vec3& n : m.normals) {
        if (n == glm::vec3(0, 1, 0))
            ++up;
        else if (n == glm::vec3(0, -1, 0))
            ++down;
        else if (std::abs(n.y) < 1e-6f)
            ++sideways;
    }
    EXPECT_EQ(up, 9);  // centre + ring
    EXPECT_EQ(down, 9);
    EXPECT_EQ(sideways, 18);  // two rings with a doubled seam
}

TEST(MeshTest, RecalculateNormalsFollowsTheWinding) {
    Mesh m = Primitives::Quad();
    // Cleared first, so that the normals checked below can only come from the recalculation.
    m.normals.clear();
    m.RecalculateNormals();
    for (const glm::vec3& n : m.normals) {
        EXPECT_NEAR(n.z, -1, 1e-6f);
        EXPECT_NEAR(glm::length(n), 1, 1e-6f);
    }
}

TEST(MeshTest, AppendMovesPaintsAndKeepsMirroredPartsFacingOut) {
    Mesh body = Primitives::Box();
    body.SetVertexColor({1, 0, 0, 1});
    Mesh wheel = Primitives::Box({0.5f, 0.5f, 0.5f});
    // Scales first, then moves: the part is mirrored about its own middle and lands at x = 3.
    // Mirroring reverses the winding, so Append has to turn the triangles round again.
    glm::mat4 mirror =
        glm::translate(glm::mat4(1), {3, 0, 0}) * glm::scale(glm::mat4(1), {-1, 1, 1});
    std::uint64_t before = body.version();
    body.Append(wheel, mirror);

    EXPECT_GT(body.version(), before);
    ASSERT_EQ(body.vertexCount(), 48u);
    // Colours go one per vertex, so once one part has them the other must be filled up too.
    ASSERT_EQ(body.colors.size(), body.vertexCount());
    EXPECT_EQ(body.colors[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(body.colors[47], glm::vec4(1));  // the appended part had no colours
    // The wheel is 0.5 wide around x = 3, so it ends at 3.25. On the other side the body's own
    // half width of 0.5 sets the limit.
    EXPECT_NEAR(body.bounds().max().x, 3.25f, 1e-6f);
    EXPECT_NEAR(body.bounds().min().x, -0.5f, 1e-6f);

    glm::vec3 wheelCentre(3, 0, 0);
    // A box has 24 vertices and 36 indices, so the appended part starts at index 36.
    for (std::size_t t = 36; t < body.indices.size(); t += 3) {
        glm::vec3 a = body.positions[body.indices[t]], b = body.positions[body.indices[t + 1]],
                  c = body.positions[body.indices[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - wheelCentre), 0);
        EXPECT_GT(glm::dot(face, body.normals[body.indices[t]]), 0);
    }
}

// A mesh built of many parts must end with the box a full refit gives, bit for bit, and a
// position added by hand since the last fit must count too.
TEST(MeshTest, AppendKeepsTheBoxAFullRefitWouldGive) {
    Mesh built;
    for (int i = 0; i < 12; ++i) {
        glm::mat4 place =
            glm::translate(glm::mat4(1), {0.37f * i - 2.1f, 0.5f * (i % 3), -0.9f * i});
        // Parts 1, 5 and 9 are mirrored, so the box is also tested with transforms that flip the
        // winding.
        if (i % 4 == 1) place = glm::scale(place, {-1, 1, 1});
        built.Append(Primitives::Box({0.3f + 0.1f * i, 0.2f, 0.7f}), place);
    }
    Mesh refitted = built;
    refitted.RecalculateBounds();
    // Compared exactly on purpose: a tolerance would hide rounding that builds up from one Append
    // to the next.
    EXPECT_EQ(built.bounds().center, refitted.bounds().center);
    EXPECT_EQ(built.bounds().size, refitted.bounds().size);

    // Written straight into the arrays, so the box kept so far does not cover this point. The
    // normal keeps both arrays the same length.
    built.positions.push_back({40, -3, 0});
    built.normals.push_back({0, 1, 0});
    built.Append(Primitives::Box(), glm::translate(glm::mat4(1), {0, 9, 0}));
    // The stray point sets the largest x and the smallest y, while the box just added, centred at
    // y = 9, sets the top at 9.5.
    EXPECT_EQ(built.bounds().max().x, 40);
    EXPECT_EQ(built.bounds().min().y, -3);
    EXPECT_EQ(built.bounds().max().y, 9.5f);
}

}  // namespace
