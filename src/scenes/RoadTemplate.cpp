/*
 * Builds one road segment from three merged meshes and a stretched box for the asphalt, with a
 * single collider under the road. The meshes and materials are made on the first build and shared
 * by later segments. The scatter is seeded by position alone and the patterns divide kLength
 * evenly, so segments laid end to end join without a break.
 */
#include "scenes/RoadTemplate.h"

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "platform/physics/BoxCollider.h"

namespace RoadTemplate {

namespace {
using namespace ModelKit;

// A repeatable scatter, so every segment looks the same and joins seamlessly.
float Hash(int i) {
    // Unsigned arithmetic wraps, so the large products are well defined. Zero stays zero: the
    // first left-hand tree has k = 0 and stands at the nearest distance.
    unsigned x = static_cast<unsigned>(i) * 2654435761u;
    x ^= x >> 13;
    x *= 1274126177u;
    // Keeps the low 16 bits, giving 0 to 1 with both ends possible.
    return static_cast<float>(x & 0xffff) / 65535.0f;
}

MeshPtr Markings() {
    lf::Mesh m;
    const float half = kWidth / 2;
    // Dashes are 3 long every 8 units, and 240 / 8 = 30 fit exactly. The last covers 232 to 235,
    // leaving the usual gap of 5 before the next segment's first dash.
    for (float x : {-2.25f, 0.0f, 2.25f})
        for (float z = 1.5f; z < kLength; z += 8)
            AppendBox(m, {x, 0.006f, z}, {0.16f, 0.012f, 3}, Palette::laneWhite);
    for (float side : {-1.0f, 1.0f})
        AppendBox(m, {side * kEdgeLine, 0.006f, kLength / 2}, {0.14f, 0.012f, kLength},
                  Palette::edgeYellow);
    // Kerbs: red and white blocks along both edges.
    int block = 0;
    // Blocks are 2 long and centred on 1, 3 and so on to 239. That makes 120, an even number, so a
    // segment starts white, ends red and the colours keep alternating across the join.
    for (float z = 1; z < kLength; z += 2, ++block)
        for (float side : {-1.0f, 1.0f})
            AppendBox(m, {side * (half + kKerbWidth / 2), 0.06f, z}, {kKerbWidth, 0.12f, 2},
                      block % 2 ? Palette::kerbRed : Palette::kerbWhite);
    return Finish(std::move(m));
}

MeshPtr Verges() {
    lf::Mesh m;
    for (float side : {-1.0f, 1.0f})
        AppendBox(m, {side * (kWidth / 2 + (kKerbWidth + kVergeWidth / 2)), -0.04f, kLength / 2},
                  {kVergeWidth, 0.08f, kLength}, Palette::grass);
    return Finish(std::move(m));
}

MeshPtr Scenery() {
    lf::Mesh m;
    int n = 0;
    for (float z = 6; z < kLength; z += 12, ++n) {
        for (float side : {-1.0f, 1.0f}) {
            // Numbers the trees 0 to 39, left then right in each row; the offsets added to k below
            // draw a different value for each property.
            int k = n * 2 + (side > 0);
            // 12.8 to 21.8 from the middle, so trunks stay on the verge, which spans 9.3 to 25.3.
            float x = side * (kWidth / 2 + 4 + Hash(k) * 9);
            // Shifts a tree by up to 3 along the road, which keeps trunks between z = 3 and 237,
            // inside their own segment.
            float zz = z + (Hash(k + 101) - 0.5f) * 6;
            float h = 2.2f + Hash(k + 7) * 2.2f;
            glm::vec3 leaf = Hash(k + 3) > 0.5f ? Palette::leaves : Palette::leavesLight;
            if (Hash(k + 11) > 0.4f) {
                // A pine: two stacked crowns on a short trunk.
                AppendCylinder(m, {x, h * 0.2f, zz}, 0.16f, h * 0.4f, Palette::trunk, {}, 6);
                AppendCone(m, {x, h * 0.3f, zz}, 1.1f + Hash(k + 5) * 0.4f, h * 0.75f, leaf);
                AppendCone(m, {x, h * 0.7f, zz}, 0.8f, h * 0.6f, leaf);
            } else {
                // A broadleaf: a round-ish crown.
                AppendCylinder(m, {x, h * 0.3f, zz}, 0.18f, h * 0.6f, Palette::trunk, {}, 6);
                AppendCylinder(m, {x, h * 0.85f, zz}, 1.1f + Hash(k + 5) * 0.5f, h * 0.55f, leaf,
                               {0, Hash(k) * 60, 0}, 7);
                AppendCone(m, {x, h * 1.12f, zz}, 1.1f + Hash(k + 5) * 0.5f, h * 0.3f, leaf);
            }
        }
    }
    // Lamp posts on both sides every 40 units.
    for (float z = 20; z < kLength; z += 40) {
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (kWidth / 2 + 1.2f);
            AppendCylinder(m, {x, 2.5f, z}, 0.08f, 5, Palette::pole, {}, 8);
            // Subtracting along side points the arm at the road: the post stands 10 from the
            // middle, the lamp hangs at 8.65, just inside the asphalt's edge at 8.8.
            AppendBox(m, {x - side * 0.7f, 5, z}, {1.5f, 0.1f, 0.14f}, Palette::pole);
            AppendBox(m, {x - side * 1.35f, 4.92f, z}, {0.45f, 0.08f, 0.25f}, Palette::lampWarm);
        }
    }
    return Finish(std::move(m));
}

void Build(lf::SceneObject& root) {
    static const MeshPtr markings = Markings();
    static const MeshPtr verges = Verges();
    static const MeshPtr scenery = Scenery();
    static const MaterialPtr asphalt = Paint(Palette::asphalt, false);
    // White, because the merged meshes already carry a colour for each piece.
    static const MaterialPtr painted = Paint({1, 1, 1});
    static const MaterialPtr grass = Paint({1, 1, 1}, false);
    static const MaterialPtr scenic = Paint({1, 1, 1});

    Part(root, "Asphalt", UnitBox(), asphalt, {0, -0.05f, kLength / 2}, {kWidth, 0.1f, kLength});
    Part(root, "Markings", markings, painted, {0, 0, 0});
    Part(root, "Verges", verges, grass, {0, 0, 0});
    Part(root, "Scenery", scenery, scenic, {0, 0, 0});
    auto& collider = root.Add<lf::BoxCollider>();
    // Its top lies a little under the surface, so look-ahead rays cast at road level
    // along the lanes never graze it.
    collider.center = {0, -0.1f, kLength / 2};
    // Spans y from -0.15 to -0.05, while the asphalt's top is at 0. Kerbs and verges have no
    // collider.
    collider.size = {kWidth, 0.1f, kLength};
}
}  // namespace

const lf::Template& Template() {
    static const lf::Template prefab("Road", Build);
    return prefab;
}

}  // namespace RoadTemplate
