/*
 * Waits one frame in a routine, then clears and runs `then`.
 */
#include "scenes/AfterFirstFrame.h"

#include <utility>

void AfterFirstFrame::StartStep() {
    StartRoutine(WaitAFrame());
}

lf::Routine AfterFirstFrame::WaitAFrame() {
    co_await lf::NextFrame{};
    if (then) std::exchange(then, nullptr)();
}
