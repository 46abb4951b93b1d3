/*
 * Makes the meshes, materials and scene objects that low-poly models are built from. There are two
 * ways to build: Part and Group create child objects placed by their transforms, while the Append
 * functions bake shape, place and colour into one mesh. A mesh built the second way goes through
 * Finish last, which computes its bounds and makes it shared and read-only. The box, wheel and
 * wedge are made once and shared, whereas each call for a cylinder or a material makes a new one.
 */
#include "content/ModelKit.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"

namespace ModelKit {

namespace {
// Read from the right: scale, then turn, then move. The size therefore runs along the part's own
// axes: a {2, 1, 1} box turned 90 degrees about z stands 2 high.
glm::mat4 Placement(glm::vec3 center, glm::vec3 euler, glm::vec3 scale) {
    return glm::translate(glm::mat4(1), center) * glm::mat4_cast(lf::EulerToQuat(euler)) *
           glm::scale(glm::mat4(1), scale);
}

// The part is a copy, free to be painted. Its colour sits in the vertices, so parts of different
// colours can share one mesh.
void AppendColored(lf::Mesh& mesh, lf::Mesh part, glm::vec3 rgb, const glm::mat4& placement) {
    part.SetVertexColor(glm::vec4(rgb, 1));
    mesh.Append(part, placement);
}
}  // namespace

MeshPtr UnitBox() {
    static const MeshPtr mesh = std::make_shared<const lf::Mesh>(lf::Primitives::Box());
    return mesh;
}

MeshPtr UnitCylinder(int segments) {
    return std::make_shared<const lf::Mesh>(lf::Primitives::Cylinder(0.5f, 1, segments));
}

MeshPtr Wheel() {
    static const MeshPtr mesh = [] {
        lf::Mesh m;
        // The cylinder is made along y; the 90 degrees about z lay it along x, the wheel's axle.
        // The hub box is 1.02 long against the tyre's width of 1, so it stands out 0.01 on each
        // side.
        AppendColored(m, lf::Primitives::Cylinder(0.5f, 1, 14), {0.12f, 0.12f, 0.13f},
                      Placement({0, 0, 0}, {0, 0, 90}, glm::vec3(1)));
        // A pale hub on both faces, so the spin reads.
        AppendColored(m, lf::Primitives::Box({1.02f, 0.42f, 0.12f}), {0.75f, 0.76f, 0.78f},
                      glm::mat4(1));
        m.RecalculateBounds();
        return std::make_shared<const lf::Mesh>(std::move(m));
    }();
    return mesh;
}

MeshPtr UnitWedge() {
    static const MeshPtr mesh = std::make_shared<const lf::Mesh>(lf::Primitives::Wedge());
    return mesh;
}

// Each call returns its own material, so changing one later leaves the others alone.
MaterialPtr Paint(glm::vec3 rgb, bool flat) {
    auto m = std::make_shared<lf::Material>(glm::vec4(rgb, 1));
    m->flatShading = flat;
    return m;
}

MaterialPtr Glow(glm::vec3 rgb) {
    auto m = std::make_shared<lf::Material>(glm::vec4(rgb, 1));
    m->unlit = true;
    return m;
}

MaterialPtr Shadow() {
    auto m = std::make_shared<lf::Material>(glm::vec4(0, 0, 0, 0.35f));
    m->unlit = true;
    // Without blending, the 0.35 alpha would not let the road show through.
    m->blendMode = lf::BlendMode::Transparent;
    return m;
}

lf::SceneObject& Part(lf::SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                      glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    lf::SceneObject& o = parent.engine().CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalEulerAngles(euler);
    o.Add<lf::MeshDrawer>(std::move(mesh), std::move(material));
    return o;
}

// It sets no scale, so parts hung under the group keep the sizes they are given.
lf::SceneObject& Group(lf::SceneObject& parent, std::string name, glm::vec3 position,
                       glm::vec3 euler) {
    lf::SceneObject& o = parent.engine().CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

void AppendBox(lf::Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 rgb, glm::vec3 euler) {
    AppendColored(mesh, lf::Primitives::Box(), rgb, Placement(center, euler, size));
}

void AppendWedge(lf::Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 rgb, glm::vec3 euler) {
    AppendColored(mesh, lf::Primitives::Wedge(), rgb, Placement(center, euler, size));
}

// Radius and length go into the shape itself, so the placement's scale stays 1. Unturned, the
// cylinder stands along y.
void AppendCylinder(lf::Mesh& mesh, glm::vec3 center, float radius, float length, glm::vec3 rgb,
                    glm::vec3 euler, int segments) {
    AppendColored(mesh, lf::Primitives::Cylinder(radius, length, segments), rgb,
                  Placement(center, euler, glm::vec3(1)));
}

// The points are computed at their final place, so the cone is appended without a placement. The
// radius must be above zero, or the base triangles have no area and their normals cannot be
// normalised.
void AppendCone(lf::Mesh& mesh, glm::vec3 base, float radius, float height, glm::vec3 rgb,
                int segments) {
    lf::Mesh cone;
    glm::vec3 tip = base + glm::vec3(0, height, 0);
    auto rim = [&](int i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        return base + glm::vec3(std::cos(a) * radius, 0, std::sin(a) * radius);
    };
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        // Corner order sets the normal's side: (1,0,0), (0,1,0), (0,0,1) gives (1,1,1), pointing
        // outwards, and swapping two corners turns it inwards. Corners are not shared between
        // triangles, so each facet keeps its own flat normal.
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        auto first = static_cast<std::uint32_t>(cone.positions.size());
        for (glm::vec3 p : {a, b, c}) {
            cone.positions.push_back(p);
            cone.normals.push_back(n);
            cone.uvs.push_back({0, 0});
        }
        cone.indices.insert(cone.indices.end(), {first, first + 1, first + 2});
    };
    // Clockwise seen from outside, as the renderer expects of front faces.
    for (int i = 0; i < segments; ++i) {
        // In the last round i + 1 equals `segments`, a full turn, which closes the ring. Seven
        // segments make 14 triangles.
        triangle(rim(i), tip, rim(i + 1));
        triangle(rim(i + 1), base, rim(i));
    }
    cone.SetVertexColor(glm::vec4(rgb, 1));
    mesh.Append(cone);
}

// Call this after the last append, since the bounds must cover all the parts. Moving the mesh in
// avoids a copy.
MeshPtr Finish(lf::Mesh mesh) {
    mesh.RecalculateBounds();
    return std::make_shared<const lf::Mesh>(std::move(mesh));
}

}  // namespace ModelKit
