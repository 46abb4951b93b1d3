/*
 * Writes the menu value into Monitor's shared game status in the start step.
 */
#include "state/Test.h"

#include "state/HubCodes.h"
#include "state/Monitor.h"

void Test::StartStep() {
    Monitor::gameStatus = GameStatus::menu;
}
