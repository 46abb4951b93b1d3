#pragma once

#include "content/GameContent.h"
#include "platform/core/SceneRegistry.h"

// Registers every scene of the game; "FirstScene" is build position 0.
void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content);
