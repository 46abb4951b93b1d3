#pragma once

#include "platform/core/Engine.h"

// The scenes around the levels: the main menu over the road, how to play, and the menu
// the game's own pages return to.
void BuildMainMenuScene(lf::Engine& engine);
void BuildHelpScene(lf::Engine& engine);
void BuildMenuScene(lf::Engine& engine);
// "Shop": the four cash packs, bought through the store.
void BuildCashShopScene(lf::Engine& engine);
