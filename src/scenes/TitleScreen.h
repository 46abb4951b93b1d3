#pragma once

#include "platform/core/Engine.h"

// What the launch scene shows until the main menu exists: the pickup on the road under a
// title, and a prompt to start.
void BuildTitleScreen(lf::Engine& engine);
