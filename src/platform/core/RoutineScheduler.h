#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace lf {

class Behaviour;

// Keeps the running timed routines of one engine and resumes them once a frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine until its first wait. Returns 0 if it finished right away.
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    // Resumes every routine whose wait is over.
    void Tick();
    int Count() const;
    int CountFor(const Behaviour& owner) const;

    const Time& time() const { return time_; }

private:
    friend struct Routine::promise_type;

    struct Entry {
        RoutineId id;
        const Behaviour* owner;
        Routine::Handle handle;
        RoutineId parent;  // 0 for a routine started on a behaviour
    };

    bool Ready(const Routine::Wait& wait) const;
    // Resumes one entry; finishes it and wakes its parent when it is done.
    void Resume(std::size_t index);
    void Kill(std::size_t index);
    void StartChild(Routine::Handle parent, Routine child);
    void DestroyDeferred();
    Entry* FindByHandle(Routine::Handle h);
    Entry* FindById(RoutineId id);

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int ticking_ = 0;
    std::vector<Routine::Handle> running_;
    std::vector<Routine::Handle> deferred_;
};

}  // namespace lf
