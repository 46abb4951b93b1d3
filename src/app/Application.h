#pragma once

#include "app/CommandLine.h"

// Sets up the services, starts the game as a player's launch does and runs the loop.
// Returns the process exit status.
int RunApplication(const CommandLine& options);
