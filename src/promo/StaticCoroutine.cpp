/*
 * Fixes an end time on the engine's real-time clock, then yields frame by frame until it is
 * reached.
 */
#include "promo/StaticCoroutine.h"

#include "platform/core/Engine.h"

namespace StaticCoroutine {

lf::Routine WaitForRealTime(lf::Engine& engine, float delay) {
    const float end = engine.time().realSinceStart() + delay;
    while (engine.time().realSinceStart() < end) co_await lf::NextFrame{};
}

}  // namespace StaticCoroutine
