/*
 * Builds the seven guns twice over: as working weapons on the player's mount and as bare models
 * for the shop stand. A builder function per gun appends coloured boxes and cylinders to one mesh.
 * Meshes() makes the set once and both public builders draw from it. BuildAll then adds what a
 * weapon needs around the mesh, taking timings, distances and colours from kFeel. The gun index
 * ties it together: kGuns, kFeel, the flash materials and the mesh list are read with the same i,
 * while object names and shot sounds use i + 1.
 */
#include "scenes/GunTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/GunSounds.h"
#include "content/ModelKit.h"
#include "content/Palette.h"
#include "platform/animation/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "scenes/WeaponTemplates.h"
#include "weapons/Gun.h"
#include "weapons/MuzzleFlashAnimate.h"

namespace GunTemplates {

namespace {
using namespace ModelKit;
using glm::vec3;

// Along -z: a barrel of `length` starting at z0 (towards the muzzle), at height y.
void Barrel(lf::Mesh& m, float x, float y, float z0, float length, float radius, vec3 rgb) {
    // The cylinder is placed by its middle, so it is moved half a length towards -z. With z0 =
    // -0.3 and length 0.7 the middle is at -0.65 and the barrel ends at -1.0. The 90 degree turn
    // lays the upright cylinder along z.
    AppendCylinder(m, {x, y, z0 - length / 2}, radius, length, rgb, {90, 0, 0}, 10);
}

// The post and swivel every gun stands on.
void Mount(lf::Mesh& m) {
    // The base reaches from the ground to 0.36 and the swivel from 0.27 to 0.57, so the two
    // overlap. Gun bodies start lower than 0.57 and hide the swivel's top; a body raised above
    // that would float.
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
    AppendBox(m, {0, 0.6f, 0.75f}, {0.2f, 0.3f, 0.4f}, Palette::trunk);                  // stock
}

void Shotgun(lf::Mesh& m) {
    AppendBox(m, {0, 0.64f, 0.15f}, {0.38f, 0.28f, 0.8f}, Palette::gunMetal);
    // Two barrels of radius 0.07 set 0.08 either side of the middle leave a gap of 0.02 between
    // them. The muzzle in kFeel has x = 0, so shots leave from between the two.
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
        // A sixth of a turn in radians, so the six barrels close the ring evenly. Neighbours on a
        // ring of radius 0.13 are also 0.13 apart, which leaves 0.04 between barrels of radius
        // 0.045.
        float a = static_cast<float>(i) * 1.0471976f;
        Barrel(m, std::cos(a) * 0.13f, 0.72f + std::sin(a) * 0.13f, -0.1f, 1.2f, 0.045f,
               Palette::gunDark);
    }
    AppendCylinder(m, {0, 0.72f, -0.9f}, 0.2f, 0.08f, Palette::gunMetal, {90, 0, 0}, 12);
    AppendBox(m, {0.32f, 0.62f, 0.25f}, {0.22f, 0.3f, 0.4f}, Palette::brass);  // ammo box
}

void Cannon(lf::Mesh& m) {
    AppendBox(m, {0, 0.7f, 0.2f}, {0.6f, 0.45f, 0.9f}, Palette::gunMetal);
    Barrel(m, 0, 0.76f, -0.25f, 1.5f, 0.12f, Palette::gunDark);
    // This collar reaches to -1.81, past the barrel's own end at -1.75, so the muzzle in kFeel is
    // set from the collar.
    AppendCylinder(m, {0, 0.76f, -1.7f}, 0.17f, 0.22f, Palette::gunMetal, {90, 0, 0}, 10);
    for (float x : {-0.34f, 0.34f})
        AppendBox(m, {x, 0.62f, 0.25f}, {0.08f, 0.3f, 0.6f}, Palette::gunDark);
}

void Launcher(lf::Mesh& m) {
    AppendBox(m, {0, 0.6f, 0.1f}, {0.5f, 0.2f, 0.5f}, Palette::gunMetal);
    for (float x : {-0.2f, 0.2f})
        for (float y : {0.85f, 1.15f}) {
            AppendCylinder(m, {x, y, -0.15f}, 0.13f, 1.3f, {0.3f, 0.36f, 0.24f}, {90, 0, 0}, 10);
            // A thin red disc at the mouth of each tube, from -0.79 to -0.83. It straddles the
            // tube's end at -0.8, so its face stands clear of the tube.
            AppendCylinder(m, {x, y, -0.81f}, 0.09f, 0.04f, Palette::kerbRed, {90, 0, 0}, 10);
        }
}

using Builder = void (*)(lf::Mesh&);
// The order sets the gun numbers and must match kFeel: entry 0 becomes Gun1. The array's size is
// fixed by kGunCount, so raising the count without adding a builder leaves a null entry that
// GunMesh would call.
constexpr Builder kGuns[kGunCount] = {Defender, Rifle, Shotgun, Smg, Minigun, Cannon, Launcher};

// How each gun feels in the hand: its rate (matching data/guns.json), muzzle, recoil,
// clips, flash and tracer. Distinct enough to tell the guns apart by eye and ear.
struct Feel {
    float shotSeconds;  // seconds between shots
    int spread;
    glm::vec3 muzzle;  // model space, at the barrel's end
    float recoil;      // how far the model kicks back
    float kick;        // degrees the muzzle climbs
    // How far the bolt slides along +z in the Bolt clip; 0 keeps it still.
    float boltTravel;
    float reloadRoll;  // degrees the gun rolls while reloading
    glm::vec3 flash;
    // Scales the whole flash and also how far ahead of the muzzle its centre sits.
    float flashSize;
    WeaponTemplates::Look look;
};
// Values are given by position, so a new field in Feel must be added at the same place in every
// row. Each muzzle lies 0.02 or 0.03 beyond the foremost part of its mesh: the first gun's barrel
// ends at -0.3 - 0.7 = -1.0 and its muzzle is at -1.02. The last gun fires from just one of its
// four tubes, the lower one at x = 0.2. Change a barrel's length and its muzzle must move too.
constexpr Feel kFeel[kGunCount] = {
    {1 / 3.0f,
     2,
     {0, 0.7f, -1.02f},
     0.08f,
     6,
     0.12f,
     25,
     {1.0f, 0.85f, 0.4f},
     0.55f,
     {{1.0f, 0.9f, 0.45f}, 10.0f, 0.4f, 0.12f, 0.03f}},
    {1 / 2.0f,
     0,
     {0, 0.68f, -1.67f},
     0.14f,
     9,
     0.2f,
     18,
     {1.0f, 0.95f, 0.7f},
     0.7f,
     {{1.0f, 1.0f, 0.8f}, 14.0f, 0.3f, 0.16f, 0.03f}},
    {1 / 1.2f,
     6,
     {0, 0.7f, -1.27f},
     0.22f,
     14,
     0.3f,
     30,
     {1.0f, 0.6f, 0.2f},
     1.0f,
     {{1.0f, 0.55f, 0.2f}, 6.0f, 0.4f, 0.14f, 0.06f}},
    {1 / 10.0f,
     4,
     {0, 0.72f, -0.79f},
     0.05f,
     3,
     0.1f,
     35,
     {1.0f, 0.8f, 0.3f},
     0.45f,
     {{1.0f, 0.8f, 0.3f}, 8.0f, 0.3f, 0.1f, 0.025f}},
    {1 / 16.0f,
     5,
     {0, 0.72f, -1.32f},
     0.03f,
     1.5f,
     0.0f,
     12,
     {1.0f, 0.7f, 0.25f},
     0.6f,
     {{1.0f, 0.45f, 0.15f}, 10.0f, 0.32f, 0.12f, 0.03f}},
    {1 / 1.6f,
     1,
     {0, 0.76f, -1.83f},
     0.3f,
     8,
     0.35f,
     10,
     {1.0f, 0.5f, 0.15f},
     1.3f,
     {{1.0f, 0.35f, 0.1f}, 9.0f, 0.7f, 0.3f, 0.1f}},
    {1 / 1.0f,
     0,
     {0.2f, 0.85f, -0.86f},
     0.18f,
     5,
     0.25f,
     20,
     {0.9f, 0.95f, 1.0f},
     1.1f,
     {{0.7f, 0.9f, 1.0f}, 8.0f, 0.55f, 0.0f, 0.0f}},
};

lf::AnimationClip Clip(const char* name, lf::WrapMode wrap,
                       std::vector<lf::AnimationTrack> tracks) {
    lf::AnimationClip c;
    c.name = name;
    c.wrapMode = wrap;
    c.tracks = std::move(tracks);
    return c;
}

void AddClips(lf::Animation& anim, const Feel& f) {
    using P = lf::AnimatedProperty;
    // The kick takes at most 60% of the time between shots, so the model is back at rest before
    // the next one, and never more than 0.3 s. At 3 shots a second it lasts 0.2 s, at 16 a second
    // 0.0375 s; at 1.2 a second 0.5 s is cut to 0.3 s.
    float shot = std::min(0.6f * f.shotSeconds, 0.3f);
    // A two-second bob whose first and last keys are equal, so the loop has no jump. The rotation
    // track holds zero, so that a tilt from another clip does not stay while this one plays.
    anim.AddClip(
        Clip("Idle", lf::WrapMode::Loop,
             {{"Model", P::Position, {{0, {0, 0, 0}}, {1, {0, 0.012f, 0}}, {2, {0, 0, 0}}}},
              {"Model", P::Rotation, {{0, {0, 0, 0}}, {2, {0, 0, 0}}}}}));
    // The peak comes a fifth of the way in, so the gun jumps back fast and settles slowly. Barrels
    // point along -z, which makes a positive z the backward direction.
    anim.AddClip(Clip("Shoot", lf::WrapMode::Once,
                      {{"Model",
                        P::Position,
                        {{0, {0, 0, 0}}, {shot * 0.2f, {0, 0.01f, f.recoil}}, {shot, {0, 0, 0}}}},
                       {"Model",
                        P::Rotation,
                        {{0, {0, 0, 0}}, {shot * 0.2f, {-f.kick, 0, 0}}, {shot, {0, 0, 0}}}}}));
    // The gun dips by 0.3 s, stays down until 0.8 s and is level again at 1 s. This timing is the
    // same for every gun; only the roll differs.
    anim.AddClip(Clip(
        "Reload", lf::WrapMode::Once,
        {{"Model",
          P::Position,
          {{0, {0, 0, 0}}, {0.3f, {0, -0.18f, 0.1f}}, {0.8f, {0, -0.18f, 0.1f}}, {1, {0, 0, 0}}}},
         {"Model",
          P::Rotation,
          {{0, {0, 0, 0}},
           {0.3f, {12, 0, f.reloadRoll}},
           {0.8f, {12, 0, f.reloadRoll}},
           {1, {0, 0, 0}}}}}));
    // The track finds its object by the name "Bolt", as the other clips find "Model", so renaming
    // those parts in BuildAll would leave the clips with nothing to move.
    anim.AddClip(Clip("Bolt", lf::WrapMode::Once,
                      {{"Bolt",
                        P::Position,
                        {{0, {0, 0, 0}}, {0.2f, {0, 0, f.boltTravel}}, {0.5f, {0, 0, 0}}}}}));
}

MeshPtr GunMesh(int index) {
    lf::Mesh m;
    Mount(m);
    kGuns[index](m);
    return Finish(std::move(m));
}
}  // namespace

const std::vector<MeshPtr>& Meshes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<MeshPtr> meshes = [] {
        std::vector<MeshPtr> list;
        for (int i = 0; i < kGunCount; ++i) list.push_back(GunMesh(i));
        return list;
    }();
    return meshes;
}

void BuildShowroomModels(lf::SceneObject& stand) {
    // The colours are already in the meshes, so a single white paint serves all the guns.
    static const MaterialPtr metal = Paint({1, 1, 1}, false);
    for (int i = 0; i < kGunCount; ++i) {
        lf::SceneObject& gun = Group(stand, "Gun" + std::to_string(i + 1));
        Part(gun, "Model", Meshes()[static_cast<std::size_t>(i)], metal, {0, 0, 0});
    }
}

void BuildAll(lf::SceneObject& mount) {
    static const MaterialPtr metal = Paint({1, 1, 1});
    const std::vector<MeshPtr>& meshes = Meshes();
    static const MaterialPtr boltPaint = Paint(Palette::chrome);
    for (int i = 0; i < kGunCount; ++i) {
        const Feel& f = kFeel[i];
        lf::SceneObject& gun = Group(mount, "Gun" + std::to_string(i + 1));
        Part(gun, "Model", meshes[i], metal, {0, 0, 0});
        Part(gun, "Bolt", UnitBox(), boltPaint, {0.17f, f.muzzle.y + 0.02f, 0.1f},
             {0.05f, 0.06f, 0.22f});
        lf::SceneObject& muzzle = Group(gun, "Muzzle", f.muzzle);
        // Filled once, on the first pass of the loop, with one glow per row of kFeel, so
        // flashes[i] belongs to gun i.
        static const std::vector<MaterialPtr> flashes = [] {
            std::vector<MaterialPtr> list;
            for (const Feel& g : kFeel) list.push_back(Glow(g.flash));
            return list;
        }();
        // The flash pointing out of the barrel: a star of two crossed fins and a core.
        lf::SceneObject& flash = Group(muzzle, "MuzzleFlash", {0, 0, -0.25f * f.flashSize});
        // Core and fins reach back 0.25 in the flash's own units and the group sits 0.25 *
        // flashSize forward, so at any size the star begins exactly at the muzzle. At size 1.3 the
        // group is 0.325 ahead and the fins end 1.04 ahead.
        flash.transform().SetLocalScale(glm::vec3(f.flashSize));
        flash.Add<MuzzleFlashAnimate>();
        Part(flash, "Core", UnitBox(), flashes[i], {}, {0.35f, 0.35f, 0.5f}, {0, 0, 45});
        Part(flash, "FinA", UnitBox(), flashes[i], {0, 0, -0.15f}, {0.06f, 0.7f, 0.8f});
        Part(flash, "FinB", UnitBox(), flashes[i], {0, 0, -0.15f}, {0.7f, 0.06f, 0.8f});
        lf::SceneObject& shellSpawn =
            Group(gun, "ShellSpawn", {0.2f, f.muzzle.y, 0.05f}, {0, 180, 0});
        // The aiming camera looks out of the muzzle; it draws nothing, shots leave along it.
        lf::SceneObject& eye = Group(muzzle, "AimCamera", {0, 0, 0}, {0, 180, 0});
        auto& camera = eye.Add<lf::Camera>();
        camera.fieldOfView = 55;
        camera.SetEnabled(false);

        auto& source = gun.Add<lf::SoundSource>();
        source.SetVolume(0.8f);
        auto& anim = gun.Add<lf::Animation>();
        AddClips(anim, f);
        auto& g = gun.Add<Gun>();
        // FireRate receives seconds between shots, not shots per second: a smaller number fires
        // faster.
        g.FireRate = f.shotSeconds;
        g.Spread = f.spread;
        g.NormalCamera = camera;
        g.Bullets = WeaponTemplates::Bullet(f.look);
        // A look with no shell length leaves Shell as it was, for guns that throw no case.
        if (f.look.shellLength > 0) g.Shell = WeaponTemplates::Shell(f.look);
        g.ShellSpawn = shellSpawn.transform();
        g.SoundGunFire = GunSounds::Shot(i + 1);
        g.SoundReloadStart = GunSounds::ReloadStart();
        g.SoundReloadEnd = GunSounds::ReloadEnd();
        g.SoundBoltStart = GunSounds::BoltStart();
        g.SoundBoltEnd = GunSounds::BoltEnd();
    }
}

}  // namespace GunTemplates
