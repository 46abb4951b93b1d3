/*
 * Makes the two effect prefabs from one shared builder, Burst, which hangs a flash box and small
 * flying boxes on the root and hands their transforms to a SparkBurst. The big one adds a sound
 * that plays on awake. Each prefab is made on first use and kept.
 */
#include "scenes/ExplosionEffect.h"

#include "platform/audio/AudioSource.h"
#include "play/SparkBurst.h"
#include "scenes/ModelKit.h"
#include "scenes/Palette.h"
#include "scenes/SoundBank.h"

namespace ExplosionEffect {

namespace {
using namespace ModelKit;

MaterialPtr Additive(glm::vec3 rgb) {
    MaterialPtr m = Glow(rgb);
    m->blendMode = lf::BlendMode::Additive;
    m->fog = false;
    return m;
}

void Burst(lf::GameObject& root, int pieces, float life, float size, glm::vec2 speed,
           glm::vec3 piece) {
    // Shared by both effects and every later burst, so changing one of these materials at run time
    // would recolour them all.
    static const MaterialPtr fire = Additive(Palette::fireball);
    static const MaterialPtr spark = Additive(Palette::spark);
    static const MaterialPtr debris = Paint(Palette::smoke);
    auto& burst = root.AddComponent<SparkBurst>();
    burst.flash =
        Part(root, "Fireball", UnitBox(), fire, {0, 0.6f, 0}, glm::vec3(0.8f)).transform();
    // Every third piece, from the first, is smoke-coloured debris: 28 pieces give 10 debris and 18
    // sparks.
    for (int i = 0; i < pieces; ++i)
        burst.sparks.push_back(
            Part(root, "Debris", UnitBox(), i % 3 ? spark : debris, {0, 0.6f, 0}, piece)
                .transform());
    burst.life = life;
    burst.flashSize = size;
    burst.sparkSpeed = speed;
}

void BuildExplosion(lf::GameObject& root) {
    Burst(root, 28, 1.1f, 2.8f, {4, 11}, {0.22f, 0.22f, 0.35f});
    auto& boom = root.AddComponent<lf::AudioSource>();
    boom.SetClip(SoundBank::Explosion());
    boom.SetPlayOnAwake(true);
}

void BuildRollStart(lf::GameObject& root) {
    Burst(root, 10, 0.5f, 1.4f, {2, 5}, {0.1f, 0.1f, 0.2f});
}
}  // namespace

const lf::Prefab& Prefab() {
    static const lf::Prefab prefab("Explosion", BuildExplosion);
    return prefab;
}

const lf::Prefab& RollStart() {
    static const lf::Prefab prefab("RollStart", BuildRollStart);
    return prefab;
}

}  // namespace ExplosionEffect
