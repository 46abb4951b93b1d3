#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "content/ModelKit.h"
#include "effects/PuffBurst.h"
#include "platform/render/Image.h"

// Pieces for glowing and smoky effects: white pictures whose alpha gives an effect its
// shape (the material's colour tints them), drawn on camera-facing quads.
namespace EffectKit {
// A round glow, brightest in the middle: flashes and sparks.
std::shared_ptr<const lf::Image> Glow();
// A lumpy ball with a ragged rim: fireballs and smoke.
std::shared_ptr<const lf::Image> Puff();
// A streak soft at its sides, bright at its head (the quad's top edge), fading to the tail.
std::shared_ptr<const lf::Image> Streak();

// A quad lying in xy, facing -z, one unit across: the shape the pictures are drawn on.
ModelKit::MeshPtr Quad();

// An unlit material that adds light (fire, flashes, sparks) or blends over (smoke).
ModelKit::MaterialPtr Additive(glm::vec3 rgb, std::shared_ptr<const lf::Image> picture = nullptr);
ModelKit::MaterialPtr Blended(glm::vec3 rgb, std::shared_ptr<const lf::Image> picture);

// A camera-facing quad at `at` joined to the burst as a puff with the given timing and look.
PuffBurst::Puff& AddPuff(PuffBurst& burst, lf::SceneObject& root, ModelKit::MaterialPtr material,
                         glm::vec3 at);
}  // namespace EffectKit
