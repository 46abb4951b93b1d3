#include "scenes/WeaponTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ModelKit.h"
#include "scenes/Palette.h"
#include "weapons/AS_Bullet.h"
#include "weapons/HitFlash.h"

namespace WeaponTemplates {

using namespace ModelKit;

lf::Prefab Bullet(const Look& look) {
    MaterialPtr glow = Glow(look.tracer);
    return lf::Prefab("Bullet", [look, glow](lf::GameObject& root) {
        root.tag = "Bullet";
        auto& body = root.AddComponent<lf::Rigidbody>();
        body.useGravity = false;
        auto& bullet = root.AddComponent<AS_Bullet>();
        // Slow enough that the tracer reads on screen, fast enough to feel like a bullet.
        bullet.MuzzleVelocity = 320;
        bullet.IgnoreTag = {"Player", "player"};
        bullet.ParticleHit = Dust();
        bullet.SparkParticleHit = Spark();
        // The streak trails behind the bullet's head.
        Part(root, "Tracer", UnitBox(), glow, {0, 0, -look.tracerLength / 2},
             {look.tracerWidth, look.tracerWidth, look.tracerLength});
    });
}

lf::Prefab Shell(const Look& look) {
    static const MaterialPtr brass = Paint(Palette::brass);
    return lf::Prefab("Shell", [look](lf::GameObject& root) {
        auto& body = root.AddComponent<lf::Rigidbody>();
        body.mass = 0.05f;
        Part(root, "Case", UnitCylinder(8), brass, {},
             {look.shellRadius * 2, look.shellLength, look.shellRadius * 2}, {0, 0, 90});
    });
}

const lf::Prefab& Spark() {
    static const MaterialPtr hot = Glow({1.0f, 0.62f, 0.15f});
    static const MaterialPtr white = Glow({1.0f, 0.95f, 0.75f});
    static const lf::Prefab prefab("Spark", [](lf::GameObject& root) {
        root.AddComponent<HitFlash>();
        Part(root, "Core", UnitBox(), white, {}, glm::vec3(0.35f), {45, 45, 0});
        const glm::vec3 rays[] = {{1, 0.4f, 0.3f},
                                  {-1, 0.6f, 0.2f},
                                  {0.2f, 1, -0.4f},
                                  {-0.3f, -0.2f, 1},
                                  {0.5f, 0.8f, 0.9f}};
        for (glm::vec3 d : rays) {
            lf::GameObject& ray =
                Part(root, "Ray", UnitBox(), hot, d * 0.35f, {0.07f, 0.07f, 0.7f});
            ray.transform().LookAt(ray.transform().position() + d);
        }
    });
    return prefab;
}

const lf::Prefab& Dust() {
    static const MaterialPtr dust = Paint({0.62f, 0.6f, 0.55f});
    static const lf::Prefab prefab("Dust", [](lf::GameObject& root) {
        auto& flash = root.AddComponent<HitFlash>();
        flash.time = 0.5f;
        for (glm::vec3 p : {glm::vec3(0, 0.1f, 0), glm::vec3(0.15f, 0.2f, 0.1f),
                            glm::vec3(-0.12f, 0.15f, -0.08f)})
            Part(root, "Puff", UnitBox(), dust, p, glm::vec3(0.22f), {20, 35, 10});
    });
    return prefab;
}

}  // namespace WeaponTemplates
