/*
 * Describes the ramming burst as a template that is set up once and shared by all callers. Build
 * hangs the flash and spark boxes on the root and gives their transforms to a SparkBurst, along
 * with the life, size and speed range it is to use.
 */
#include "effects/DashEffect.h"

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "effects/SparkBurst.h"

namespace DashEffect {

namespace {
using namespace ModelKit;

constexpr int kSparks = 14;
constexpr float kLife = 0.45f;

ModelKit::MaterialPtr Additive(glm::vec3 rgb) {
    MaterialPtr m = Glow(rgb);
    m->blendMode = lf::BlendMode::Additive;
    m->fog = false;
    return m;
}

void Build(lf::SceneObject& root) {
    // Static, so every copy shares these three materials and a change to one would show in all of
    // them.
    static const MaterialPtr flash = Additive(Palette::sparkFlash);
    static const MaterialPtr spark = Additive(Palette::spark);
    static const MaterialPtr ember = Additive(Palette::ember);
    auto& burst = root.Add<SparkBurst>();
    burst.flash = Part(root, "Flash", UnitBox(), flash, {0, 0.35f, 0}, glm::vec3(0.5f)).transform();
    // Every third box, from i = 0, is an ember: 5 embers and 9 sparks out of 14.
    for (int i = 0; i < kSparks; ++i)
        burst.sparks.push_back(Part(root, "Spark", UnitBox(), i % 3 ? spark : ember, {0, 0.35f, 0},
                                    {0.09f, 0.09f, 0.3f})
                                   .transform());
    burst.life = kLife;
    burst.flashSize = 1.6f;
    burst.sparkSpeed = {3.5f, 7.5f};
}
}  // namespace

const lf::Template& Template() {
    static const lf::Template prefab("DashEffect", Build);
    return prefab;
}

}  // namespace DashEffect
