#pragma once

#include <functional>

// The one thread that makes content ahead of its scene (see MadeAhead): started with the
// first job, it runs jobs one at a time in the order queued, and is stopped at exit once the
// job in hand is done (jobs not begun are dropped: nobody is left to wait for them). It
// keeps the normal priority: the launch waits for its first job, and a lowered priority
// would let any busy program on the machine starve it.
namespace ContentWorker {
void Run(std::function<void()> job);
}  // namespace ContentWorker
