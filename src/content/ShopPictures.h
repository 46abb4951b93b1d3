#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

// Pictures painted in code for the gun shop and the level map.
namespace ShopPictures {
using Picture = std::shared_ptr<const lf::Image>;

Picture Disc(glm::vec3 rgb, float ring);  // a filled disc with a darker rim of `ring` (0..1)
Picture Padlock();                        // a gold padlock
Picture GunSilhouette(int gun);           // gun 1..7 seen from the side, white on clear
Picture Pointer(float degrees);           // the map's pointer star, turned about its middle
Picture PointerCore(float degrees);       // its inner cross, which spins the other way
// The map sheet: hills and fields with a dotted road through `path` (0..1 of the picture,
// y up).
Picture MapSheet(int width, int height, const std::vector<glm::vec2>& path);
}  // namespace ShopPictures
