#pragma once

#include <memory>
#include <string>

#include "platform/core/Template.h"

namespace lf {
struct Image;
}

// The advert side of the game's scenes.
namespace AdvertTemplates {
// The kept advert object: the advert manager and the display of a network that leaves
// drawing its adverts to the game.
const lf::Template& Manager();
// The picture painted for an advert's picture name ("gun3", "coins", "map", "noads",
// "aim", "fire", "wave"); null for a name the game does not paint.
std::shared_ptr<const lf::Image> Picture(const std::string& name);
}  // namespace AdvertTemplates
