/*
 * Puts together two effects from glowing puffs and flying boxes: a car's blast and the smaller
 * burst as its wreck starts to roll. Each builder adds a PuffBurst to the root, fills in its puffs
 * one at a time through AddPuff, then hands it the debris transforms and their speed and life.
 * Template and RollStart wrap the builders in templates that are made once. Only the blast carries
 * a sound.
 */
#include "effects/ExplosionEffect.h"

#include <cmath>

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "content/SoundBank.h"
#include "effects/EffectKit.h"
#include "effects/PuffBurst.h"
#include "platform/audio/SoundSource.h"

namespace ExplosionEffect {

namespace {
using namespace ModelKit;
using EffectKit::AddPuff;

// A point on a ring of `radius` at a random angle, lifted by `lift`.
glm::vec3 Around(lf::Random& random, float radius, float lift) {
    // The angle covers a full turn, so points fall evenly round the ring. The same helper serves
    // for both starting places and drifts, where radius is the outward part and lift the upward
    // part.
    float a = random.Range(0.0f, 6.2831853f);
    return {std::cos(a) * radius, lift, std::sin(a) * radius};
}

void BuildExplosion(lf::SceneObject& root) {
    // The pictured materials are plain white because each puff brings its own three colours, which
    // lets one material serve them all. Being static, they are shared by every copy of the effect.
    static const MaterialPtr flash = EffectKit::Additive({1, 1, 1}, EffectKit::Glow());
    static const MaterialPtr fire = EffectKit::Additive({1, 1, 1}, EffectKit::Puff());
    static const MaterialPtr smoke = EffectKit::Blended({1, 1, 1}, EffectKit::Puff());
    static const MaterialPtr ember = EffectKit::Additive(Palette::spark);
    static const MaterialPtr scrap = Paint(Palette::smoke);
    lf::Random& random = PuffBurst::LookRandom();
    auto& burst = root.Add<PuffBurst>();

    // The first instant: a wide, pale flash that lights up the road around the car.
    PuffBurst::Puff& light = AddPuff(burst, root, flash, {0, 0.8f, 0});
    light.life = 0.18f;
    light.startSize = 4;
    light.endSize = 9;
    light.colors[0] = Palette::blastFlash;
    // Multiplying by (1, 1, 1, 0.5) scales only the alpha, so the flash keeps its hue while it
    // goes from full to half to nothing.
    light.colors[1] = Palette::blastFlash * glm::vec4(1, 1, 1, 0.5f);
    light.colors[2] = Palette::blastFlash * glm::vec4(1, 1, 1, 0);

    // Fireballs that billow out and up, white-hot, then orange, then a dying red.
    for (int i = 0; i < 8; ++i) {
        PuffBurst::Puff& ball = AddPuff(burst, root, fire, Around(random, 0.3f, 0.6f));
        // Staggered so the fire billows instead of popping at once: the last ball starts at 0.14 s
        // and, with the longest life of 0.7 s, is over by 0.84 s.
        ball.delay = 0.02f * static_cast<float>(i);
        ball.life = random.Range(0.45f, 0.7f);
        ball.startSize = random.Range(1.0f, 1.6f);
        ball.endSize = random.Range(3.0f, 4.2f);
        ball.drift = Around(random, random.Range(0.8f, 1.8f), random.Range(0.6f, 1.8f));
        ball.spin = random.Range(-90.0f, 90.0f);
        ball.colors[0] = Palette::fireWhite;
        ball.colors[1] = Palette::fireOrange;
        ball.colors[2] = Palette::fireDeep;
    }

    // Smoke rolls up out of the fire as it dies and hangs on a little after it.
    for (int i = 0; i < 7; ++i) {
        PuffBurst::Puff& cloud = AddPuff(burst, root, smoke, Around(random, 0.5f, 1.0f));
        // Starts while the fireballs are still burning and outlasts them: the latest and longest
        // cloud ends at 0.3 + 0.95 = 1.25 s.
        cloud.delay = random.Range(0.12f, 0.3f);
        cloud.life = random.Range(0.75f, 0.95f);
        cloud.startSize = random.Range(1.2f, 1.8f);
        cloud.endSize = random.Range(3.5f, 4.8f);
        // The upward drift of 2 to 3.5 is above the fireballs' 0.6 to 1.8, so the smoke climbs out
        // over the fire.
        cloud.drift = Around(random, random.Range(0.5f, 1.5f), random.Range(2.0f, 3.5f));
        cloud.spin = random.Range(-40.0f, 40.0f);
        cloud.colors[0] = Palette::smokeThin;
        cloud.colors[1] = Palette::smokeThick;
        cloud.colors[2] = Palette::smokeGone;
    }

    // Glowing embers and dark scraps of the car thrown out and falling back.
    for (int i = 0; i < 18; ++i) {
        // Two in three are hot: 12 embers and 6 scraps of the 18. Embers share one long, thin
        // size, while each scrap draws its own.
        bool hot = i % 3 != 0;
        glm::vec3 size = hot ? glm::vec3(0.1f, 0.1f, 0.45f)
                             : glm::vec3(random.Range(0.18f, 0.32f), random.Range(0.08f, 0.16f),
                                         random.Range(0.2f, 0.4f));
        burst.debris.push_back(
            Part(root, "Debris", UnitBox(), hot ? ember : scrap, {0, 0.6f, 0}, size).transform());
    }
    burst.debrisAxis = {0, 1, 0};
    burst.debrisCone = 0.85f;
    burst.debrisSpeed = {5, 12};
    burst.debrisLife = 1.1f;

    auto& boom = root.Add<lf::SoundSource>();
    boom.SetClip(SoundBank::Explosion());
    // The boom starts with the object itself, so no caller has to play it. Its clip lasts 2.2 s,
    // longer than any puff or piece of debris here.
    boom.SetPlayOnAwake(true);
}

// A lower, shorter burst than the blast, near the road. Puff spin and the debris axis and cone are
// not set here, so they keep the defaults of PuffBurst.
void BuildRollStart(lf::SceneObject& root) {
    static const MaterialPtr flash = EffectKit::Additive({1, 1, 1}, EffectKit::Glow());
    static const MaterialPtr dust = EffectKit::Blended({1, 1, 1}, EffectKit::Puff());
    static const MaterialPtr spark = EffectKit::Additive(Palette::spark);
    lf::Random& random = PuffBurst::LookRandom();
    auto& burst = root.Add<PuffBurst>();
    PuffBurst::Puff& light = AddPuff(burst, root, flash, {0, 0.3f, 0});
    light.life = 0.15f;
    light.startSize = 1.2f;
    light.endSize = 2.5f;
    light.colors[0] = Palette::hitWhite;
    light.colors[1] = Palette::hitOrange;
    light.colors[2] = Palette::hitGone;
    for (int i = 0; i < 4; ++i) {
        PuffBurst::Puff& cloud = AddPuff(burst, root, dust, Around(random, 0.3f, 0.2f));
        // The four clouds start 0.03 s apart, the last at 0.09 s, so with lives of up to 0.55 s
        // the dust is gone by 0.64 s.
        cloud.delay = 0.03f * static_cast<float>(i);
        cloud.life = random.Range(0.4f, 0.55f);
        cloud.startSize = 0.6f;
        cloud.endSize = random.Range(1.4f, 2.0f);
        cloud.drift = Around(random, random.Range(0.4f, 0.9f), random.Range(0.3f, 0.7f));
        // The first two colours are the same, so the dust holds its look and only the last step
        // fades it.
        cloud.colors[0] = Palette::dustPuff;
        cloud.colors[1] = Palette::dustPuff;
        cloud.colors[2] = Palette::dustGone;
    }
    for (int i = 0; i < 10; ++i)
        burst.debris.push_back(
            Part(root, "Spark", UnitBox(), spark, {0, 0.3f, 0}, {0.06f, 0.06f, 0.25f}).transform());
    // Under half the blast's debris speed of 5 to 12, and with less than half its life, so the
    // sparks stay close to the wreck.
    burst.debrisSpeed = {2, 5};
    burst.debrisLife = 0.5f;
}
}  // namespace

const lf::Template& Template() {
    static const lf::Template prefab("Explosion", BuildExplosion);
    return prefab;
}

const lf::Template& RollStart() {
    static const lf::Template prefab("RollStart", BuildRollStart);
    return prefab;
}

}  // namespace ExplosionEffect
