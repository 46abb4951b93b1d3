#pragma once

#include "platform/core/Engine.h"
#include "promo/PromoConfig.h"

// The scenes around the levels: the main menu over the road, how to play, and the menu
// the game's own pages return to.
// The main menu carries the in-scene promotion display.
void BuildMainMenuScene(lf::Engine& engine, const PromoConfig& promo);
void BuildHelpScene(lf::Engine& engine);
void BuildMenuScene(lf::Engine& engine, const PromoConfig& promo);
// The objects every menu scene brings and that stay across loads (each one keeps a single
// instance): the hub's canvas, the two sound players, the script bridge, the purchases and
// the adverts.
void KeptObjects(lf::Engine& engine);
// "Shop": the four cash packs, bought through the store.
void BuildCashShopScene(lf::Engine& engine);
