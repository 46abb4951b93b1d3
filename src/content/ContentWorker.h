#pragma once

#include <functional>

// The one thread that makes content ahead of its scene (see MadeAhead): started with the
// first job, it runs jobs one at a time in the order queued, at a lower priority than the
// frame loop, and is stopped at exit once the job in hand is done (jobs not begun are
// dropped: nobody is left to wait for them).
namespace ContentWorker {
void Run(std::function<void()> job);
}  // namespace ContentWorker
