#pragma once

#include <functional>

// The one thread that makes content ahead of its scene (see MadeAhead): started with the
// first job, it runs jobs one at a time in the order queued, and is stopped as the program
// ends once the job in hand is done (jobs not begun are dropped: nobody is left to wait for
// them). It keeps the normal priority: the launch waits for its first job, and a lowered
// priority would let any busy program on the machine starve it.
namespace ContentWorker {
void Run(std::function<void()> job);
// Finishes the job in hand, drops the rest and ends the thread; a later Run starts it
// again. The program calls it before it ends: at exit, the kept pieces a job makes are
// destroyed before the worker is, so a job still running then would use them gone.
void Stop();
}  // namespace ContentWorker
