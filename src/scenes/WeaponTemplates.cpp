#include "scenes/WeaponTemplates.h"

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "effects/EffectKit.h"
#include "effects/HitFlash.h"
#include "effects/PuffBurst.h"
#include "effects/TracerStreak.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "weapons/AS_Bullet.h"

namespace WeaponTemplates {

using namespace ModelKit;

lf::Template Bullet(const Look& look) {
    // A wide soft halo in the gun's colour around a thin, nearly white core; both fade into
    // the haze far down the road.
    MaterialPtr halo = EffectKit::Additive(look.tracer, EffectKit::Streak());
    MaterialPtr core =
        EffectKit::Additive(glm::mix(look.tracer, glm::vec3(1), 0.75f), EffectKit::Streak());
    halo->fog = core->fog = true;
    return lf::Template("Bullet", [look, halo, core](lf::SceneObject& root) {
        root.tag = "Bullet";
        auto& body = root.Add<lf::PhysicsBody>();
        body.useGravity = false;
        auto& bullet = root.Add<AS_Bullet>();
        // Slow enough that the tracer reads on screen, fast enough to feel like a bullet.
        bullet.MuzzleVelocity = 320;
        bullet.IgnoreTag = {"Player", "player"};
        bullet.ParticleHit = Dust();
        bullet.SparkParticleHit = Spark();
        // The streak trails behind the bullet's head: two crossed quads, seen from above
        // and from the side, for the halo and two more for the core.
        lf::SceneObject& streak = Group(root, "Tracer");
        for (glm::vec3 turn : {glm::vec3(90, 0, 0), glm::vec3(0, 90, 90)}) {
            Part(streak, "Halo", EffectKit::Quad(), halo, {}, {look.tracerWidth, 1, 1}, turn);
            Part(streak, "Core", EffectKit::Quad(), core, {}, {look.tracerWidth * 0.3f, 1, 1},
                 turn);
        }
        auto& tracer = root.Add<TracerStreak>();
        tracer.streak = streak.transform();
        tracer.length = look.tracerLength;
    });
}

lf::Template Shell(const Look& look) {
    static const MaterialPtr brass = Paint(Palette::brass);
    return lf::Template("Shell", [look](lf::SceneObject& root) {
        auto& body = root.Add<lf::PhysicsBody>();
        body.mass = 0.05f;
        Part(root, "Case", UnitCylinder(8), brass, {},
             {look.shellRadius * 2, look.shellLength, look.shellRadius * 2}, {0, 0, 90});
    });
}

const lf::Template& Spark() {
    static const MaterialPtr glow = EffectKit::Additive({1, 1, 1}, EffectKit::Glow());
    static const MaterialPtr hot = EffectKit::Additive(Palette::spark);
    static const lf::Template prefab("Spark", [](lf::SceneObject& root) {
        // Local +z is the hit surface's outward normal: a white-hot pop, an orange glow
        // that lingers a moment, and sparks sprayed back out of the surface.
        auto& burst = root.Add<PuffBurst>();
        PuffBurst::Puff& pop = EffectKit::AddPuff(burst, root, glow, {0, 0, 0.15f});
        pop.life = 0.1f;
        pop.startSize = 1.1f;
        pop.endSize = 2.0f;
        pop.colors[0] = Palette::hitWhite;
        pop.colors[1] = Palette::hitWhite;
        pop.colors[2] = Palette::hitOrange * glm::vec4(1, 1, 1, 0);
        PuffBurst::Puff& ember = EffectKit::AddPuff(burst, root, glow, {0, 0, 0.1f});
        ember.life = 0.28f;
        ember.startSize = 0.9f;
        ember.endSize = 0.5f;
        ember.colors[0] = Palette::hitOrange;
        ember.colors[1] = Palette::hitOrange;
        ember.colors[2] = Palette::hitGone;
        for (int i = 0; i < 9; ++i)
            burst.debris.push_back(
                Part(root, "Spark", UnitBox(), hot, {0, 0, 0.1f}, {0.05f, 0.05f, 0.4f})
                    .transform());
        burst.debrisAxis = {0, 0, 1};
        burst.debrisCone = 0.8f;
        burst.debrisSpeed = {4, 9};
        burst.debrisLife = 0.35f;
        burst.gravity = 12;
    });
    return prefab;
}

const lf::Template& Dust() {
    static const MaterialPtr dust = Paint({0.62f, 0.6f, 0.55f});
    static const lf::Template prefab("Dust", [](lf::SceneObject& root) {
        auto& flash = root.Add<HitFlash>();
        flash.time = 0.5f;
        for (glm::vec3 p : {glm::vec3(0, 0.1f, 0), glm::vec3(0.15f, 0.2f, 0.1f),
                            glm::vec3(-0.12f, 0.15f, -0.08f)})
            Part(root, "Puff", UnitBox(), dust, p, glm::vec3(0.22f), {20, 35, 10});
    });
    return prefab;
}

}  // namespace WeaponTemplates
