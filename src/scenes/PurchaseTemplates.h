#pragma once

#include "platform/core/Prefab.h"

// The purchase side of the game's scenes.
namespace PurchaseTemplates {
// The kept purchase object: the store connection, the crediting of packs and the confirm
// dialog a store that asks the player first is answered with.
const lf::Prefab& Manager();
// The scene's bridge, which clears the request flags when its scene loads.
const lf::Prefab& Bridge();
}  // namespace PurchaseTemplates
