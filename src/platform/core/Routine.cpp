/*
 * Turns each co_await in a routine into a Wait record on its promise, which the scheduler reads to
 * decide when to resume. The promise's scheduler must be set before the body first runs; Start and
 * StartChild both do so.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace lf {

namespace {
Routine::Wait TimedWait(Routine::WaitKind kind, Ticks now, double seconds, std::int64_t frame) {
    Routine::Wait w;
    w.kind = kind;
    w.until = now + SecondsToTicks(seconds);
    w.frame = frame;  // a wait never ends in the frame it began
    return w;
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    const Time& t = scheduler->time();
    wait = TimedWait(WaitKind::GameTime, t.gameTicks(), s.value, t.frameCount());
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    const Time& t = scheduler->time();
    wait = TimedWait(WaitKind::RealTime, t.realTicks(), s.value, t.frameCount());
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait{};
    wait.kind = WaitKind::Frame;
    wait.frame = scheduler->time().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait{};
    // No frame is recorded, so unlike the other waits this one can end in the frame it began.
    wait.kind = WaitKind::Predicate;
    wait.ready = std::move(w.ready);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    wait = Wait{};
    // Set before StartChild, because a child that finishes in its first run clears this wait; set
    // afterwards, it would leave the parent waiting for good.
    wait.kind = WaitKind::Child;
    scheduler->StartChild(Handle::from_promise(*this), std::move(child));
    return {};
}

}  // namespace lf
