#pragma once

#include <string>

#include "platform/core/Engine.h"

// Loads a scene the menus name. A scene this build has not got yet is logged; the gun
// shop and the level map stand aside for the stored level itself.
void LoadMenuScene(lf::Engine& engine, const std::string& scene);
