#include "state/Test.h"

#include "state/Monitor.h"

void Test::StartStep() {
    Monitor::gameStatus = 0;
}
