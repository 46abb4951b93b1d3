#pragma once

#include "content/EnemyTable.h"
#include "content/LevelTable.h"
#include "platform/core/Engine.h"

// "Level_" + n: the road, the player's pickup, the enemy pool of the level's mix of
// `kinds`, the light and the camera behind the gun looking back down the road.
void BuildLevelScene(lf::Engine& engine, const LevelRow& row, const EnemyTable& kinds);
