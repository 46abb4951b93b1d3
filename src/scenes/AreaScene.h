#pragma once

#include "platform/core/Engine.h"

// "AreaScene": the level map, a sheet of twenty markers along a road that scrolls under a
// pointer, which travels to the current level and spins before the level loads.
void BuildAreaScene(lf::Engine& engine);
// Starts painting the map's slowest pictures off the main thread, long before the map shows.
void StartPaintingAreaScene();
