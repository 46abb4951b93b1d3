#pragma once

#include "platform/core/Template.h"

// The purchase side of the game's scenes.
namespace PurchaseTemplates {
// The kept purchase object: the store connection, the crediting of packs and the confirm
// dialog a store that asks the player first is answered with.
const lf::Template& Manager();
// The scene's bridge, which clears the request flags when its scene loads.
const lf::Template& Bridge();
}  // namespace PurchaseTemplates
