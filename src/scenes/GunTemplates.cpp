#include "scenes/GunTemplates.h"

#include <cmath>
#include <string>

#include "scenes/ModelKit.h"
#include "scenes/Palette.h"

namespace GunTemplates {

namespace {
using namespace ModelKit;
using glm::vec3;

// Along -z: a barrel of `length` starting at z0 (towards the muzzle), at height y.
void Barrel(lf::Mesh& m, float x, float y, float z0, float length, float radius, vec3 rgb) {
    AppendCylinder(m, {x, y, z0 - length / 2}, radius, length, rgb, {90, 0, 0}, 10);
}

// The post and swivel every gun stands on.
void Mount(lf::Mesh& m) {
    AppendCylinder(m, {0, 0.18f, 0}, 0.28f, 0.36f, Palette::gunDark, {}, 12);
    AppendCylinder(m, {0, 0.42f, 0}, 0.1f, 0.3f, Palette::gunMetal, {}, 8);
}

void Defender(lf::Mesh& m) {
    AppendBox(m, {0, 0.66f, 0.05f}, {0.32f, 0.3f, 0.7f}, Palette::gunMetal);
    Barrel(m, 0, 0.7f, -0.3f, 0.7f, 0.06f, Palette::gunDark);
    AppendBox(m, {0, 0.5f, 0.3f}, {0.12f, 0.28f, 0.14f}, Palette::gunDark);
}

void Rifle(lf::Mesh& m) {
    AppendBox(m, {0, 0.66f, 0.15f}, {0.26f, 0.26f, 1.0f}, Palette::gunMetal);
    Barrel(m, 0, 0.68f, -0.35f, 1.3f, 0.05f, Palette::gunDark);
    AppendCylinder(m, {0, 0.88f, 0.1f}, 0.07f, 0.55f, Palette::gunDark, {90, 0, 0}, 8);  // scope
    AppendBox(m, {0, 0.6f, 0.75f}, {0.2f, 0.3f, 0.4f}, Palette::trunk);                 // stock
}

void Shotgun(lf::Mesh& m) {
    AppendBox(m, {0, 0.64f, 0.15f}, {0.38f, 0.28f, 0.8f}, Palette::gunMetal);
    for (float x : {-0.08f, 0.08f}) Barrel(m, x, 0.7f, -0.25f, 1.0f, 0.07f, Palette::gunDark);
    AppendBox(m, {0, 0.6f, 0.7f}, {0.22f, 0.26f, 0.4f}, Palette::trunk);
}

void Smg(lf::Mesh& m) {
    AppendBox(m, {0, 0.68f, 0.1f}, {0.34f, 0.36f, 0.75f}, Palette::gunDark);
    Barrel(m, 0, 0.72f, -0.27f, 0.5f, 0.06f, Palette::gunMetal);
    AppendBox(m, {0, 0.42f, -0.05f}, {0.14f, 0.36f, 0.16f}, Palette::brass);  // magazine
    AppendBox(m, {0, 0.9f, 0.1f}, {0.08f, 0.08f, 0.5f}, Palette::gunMetal);
}

void Minigun(lf::Mesh& m) {
    AppendCylinder(m, {0, 0.72f, 0.2f}, 0.26f, 0.6f, Palette::gunMetal, {90, 0, 0}, 12);
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 1.0471976f;
        Barrel(m, std::cos(a) * 0.13f, 0.72f + std::sin(a) * 0.13f, -0.1f, 1.2f, 0.045f, Palette::gunDark);
    }
    AppendCylinder(m, {0, 0.72f, -0.9f}, 0.2f, 0.08f, Palette::gunMetal, {90, 0, 0}, 12);
    AppendBox(m, {0.32f, 0.62f, 0.25f}, {0.22f, 0.3f, 0.4f}, Palette::brass);  // ammo box
}

void Cannon(lf::Mesh& m) {
    AppendBox(m, {0, 0.7f, 0.2f}, {0.6f, 0.45f, 0.9f}, Palette::gunMetal);
    Barrel(m, 0, 0.76f, -0.25f, 1.5f, 0.12f, Palette::gunDark);
    AppendCylinder(m, {0, 0.76f, -1.7f}, 0.17f, 0.22f, Palette::gunMetal, {90, 0, 0}, 10);
    for (float x : {-0.34f, 0.34f}) AppendBox(m, {x, 0.62f, 0.25f}, {0.08f, 0.3f, 0.6f}, Palette::gunDark);
}

void Launcher(lf::Mesh& m) {
    AppendBox(m, {0, 0.6f, 0.1f}, {0.5f, 0.2f, 0.5f}, Palette::gunMetal);
    for (float x : {-0.2f, 0.2f})
        for (float y : {0.85f, 1.15f}) {
            AppendCylinder(m, {x, y, -0.15f}, 0.13f, 1.3f, {0.3f, 0.36f, 0.24f}, {90, 0, 0}, 10);
            AppendCylinder(m, {x, y, -0.81f}, 0.09f, 0.04f, Palette::kerbRed, {90, 0, 0}, 10);
        }
}

using Builder = void (*)(lf::Mesh&);
constexpr Builder kGuns[kGunCount] = {Defender, Rifle, Shotgun, Smg, Minigun, Cannon, Launcher};

MeshPtr GunMesh(int index) {
    lf::Mesh m;
    Mount(m);
    kGuns[index](m);
    return Finish(std::move(m));
}
}  // namespace

void BuildAll(lf::GameObject& mount) {
    static const MaterialPtr metal = Paint({1, 1, 1});
    static const std::vector<MeshPtr> meshes = [] {
        std::vector<MeshPtr> list;
        for (int i = 0; i < kGunCount; ++i) list.push_back(GunMesh(i));
        return list;
    }();
    for (int i = 0; i < kGunCount; ++i) {
        lf::GameObject& gun = Group(mount, "Gun" + std::to_string(i + 1));
        Part(gun, "Model", meshes[i], metal, {0, 0, 0});
    }
}

}  // namespace GunTemplates
