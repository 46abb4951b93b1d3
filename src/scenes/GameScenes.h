#pragma once

#include "platform/core/SceneRegistry.h"
#include "scenes/GameContent.h"

// Registers every scene of the game; "FirstScene" is build position 0.
void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content);
