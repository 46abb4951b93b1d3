#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/RoutineFrameAllocator.h"
#include "platform/core/Time.h"

namespace lf {

class RoutineScheduler;

// What a timed routine can wait for.
struct Seconds {  // game time, scaled by the time scale
    double value;
};
struct RealSeconds {  // real time, unaffected by the time scale
    double value;
};
struct NextFrame {};
struct WaitUntil {  // checked once per frame, in the routine phase
    std::function<bool()> ready;
};

// A timed routine: a C++20 coroutine started on a behaviour with StartRoutine.
// It runs at once until its first wait, then resumes in the routine phase of the
// frame whose wait is over. It ends with its behaviour or when its object is
// deactivated. A routine can co_await another routine and resumes once that ends.
class Routine {
public:
    enum class WaitKind { None, GameTime, RealTime, Frame, Predicate, Child };
    struct Wait {
        WaitKind kind = WaitKind::None;
        Ticks until = 0;
        std::int64_t frame = 0;
        std::function<bool()> ready;
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        Wait wait;

        // Frames come from a free list: routines are started and ended all the time.
        static void* operator new(std::size_t size) {
            return RoutineFrameAllocator::Allocate(size);
        }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrameAllocator::Free(frame, size);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, nullptr); }

    // Leaves frames for `count` runs at once of the routine `make` creates (a routine does not
    // run until started) waiting on the free list, so starting that many in play takes no
    // heap memory. For a level's load.
    template <class Make>
    static void ReserveFrames(std::size_t count, Make make) {
        std::vector<Routine> made;
        made.reserve(count);
        for (std::size_t i = 0; i < count; ++i) made.push_back(make());
    }

private:
    Handle handle_;
};

// Id of a started routine, for StopRoutine. 0 is never used.
using RoutineId = std::uint64_t;

}  // namespace lf
