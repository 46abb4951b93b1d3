#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"

// The material looks the game draws with, one of each kind (flat and smooth paint, lamps,
// blended shadows and glows, a picture), in fog and out of it: the start-up warm-up draws
// each once.
namespace WarmUpLooks {

std::vector<std::shared_ptr<lf::Material>> All();

}  // namespace WarmUpLooks
