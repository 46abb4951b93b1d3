/*
 * Owns the coroutine handles of started routines and drives them: Start runs one to its first
 * suspension, Tick resumes those whose wait is over, and stopping one also stops its children. An
 * ended routine leaves a null handle in entries_, since resumed code can call back in while
 * indexes are in use; a tick that is not nested in a resume sweeps these out. Handles now
 * executing are on running_, and a frame stopped while executing waits in deferred_.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

namespace lf {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
    // Room for a busy scene's routines up front: a routine started in play (a car's dash, a
    // flash) never grows the lists.
    entries_.reserve(256);
    running_.reserve(16);
    deferred_.reserve(16);
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().scheduler = this;
    RoutineId id = nextId_++;
    entries_.push_back({id, &owner, h, 0});
    std::size_t index = entries_.size() - 1;
    Resume(index);
    // The handle is null here if the routine finished or was stopped during its first run.
    return entries_[index].handle ? id : 0;
}

void RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
    Entry* p = FindByHandle(parent);
    Routine::Handle h = child.Release();
    // With an empty child, or a parent already stopped, there is nothing to wait for: the child's
    // frame is freed and a surviving parent becomes ready for a later tick.
    if (!p || !h) {
        if (h) h.destroy();
        if (p) p->handle.promise().wait = {};
        return;
    }
    h.promise().scheduler = this;
    RoutineId id = nextId_++;
    // Copied out because push_back may reallocate entries_ and leave p dangling; entries are
    // looked up again by id after the resume for the same reason.
    RoutineId parentId = p->id;
    const Behaviour* owner = p->owner;
    // The child runs now, inside the parent's suspension; it finishes on a later resume.
    entries_.push_back({id, owner, h, parentId});
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    Entry* e = FindById(id);
    if (e && e->handle && e->handle.done()) {
        e->handle.destroy();
        e->handle = nullptr;
        if (Entry* again = FindById(parentId); again && again->handle)
            again->handle.promise().wait = {};
    }
}

bool RoutineScheduler::Ready(const Routine::Wait& w) const {
    using K = Routine::WaitKind;
    switch (w.kind) {
        case K::None:
            return true;
        case K::GameTime:
            // Both tests must pass: a 0 s wait begun in frame 10 has reached its time at once, yet
            // ends in frame 11 at the earliest.
            return time_.frameCount() > w.frame && time_.gameTicks() >= w.until;
        case K::RealTime:
            return time_.frameCount() > w.frame && time_.realTicks() >= w.until;
        case K::Frame:
            return time_.frameCount() > w.frame;
        case K::Predicate:
            return !w.ready || w.ready();
        // Polling never ends this wait; the child's end replaces it with an empty one, which reads
        // as ready.
        case K::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    RoutineId id = entries_[index].id;
    ++ticking_;
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    --ticking_;
    DestroyDeferred();
    // Entries are only removed between ticks, so the index still names this routine;
    // it may have been stopped while it ran.
    Entry* e =
        index < entries_.size() && entries_[index].id == id ? &entries_[index] : FindById(id);
    if (!e || !e->handle || !e->handle.done()) return;
    RoutineId parent = e->parent;
    e->handle.destroy();
    e->handle = nullptr;
    // A parent is listed before its child, so the tick that finishes the child has already passed
    // the parent, which resumes on the next tick.
    if (parent)
        if (Entry* p = FindById(parent); p && p->handle) p->handle.promise().wait = {};
}

void RoutineScheduler::Tick() {
    // The count is fixed first, so routines started during this tick are not visited until the
    // next.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.handle.promise().wait.kind == Routine::WaitKind::Child) continue;
        if (Ready(e.handle.promise().wait)) Resume(i);
    }
    // When a running routine calls Tick, ticking_ is above zero and the sweep is skipped, as
    // erasing would shift the indexes the outer calls still use.
    if (ticking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::Kill(std::size_t index) {
    Entry& e = entries_[index];
    if (!e.handle) return;
    RoutineId id = e.id;
    // A routine that stops itself (or its parent) is still on the stack: its frame is
    // destroyed once it has suspended.
    if (std::find(running_.begin(), running_.end(), e.handle) != running_.end())
        deferred_.push_back(e.handle);
    else
        e.handle.destroy();
    // Cleared before the recursion so that a repeat visit returns at once. If routine 4 waits on 7
    // and 7 on 9, stopping 4 ends all three.
    e.handle = nullptr;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].parent == id) Kill(i);
}

void RoutineScheduler::DestroyDeferred() {
    for (std::size_t i = 0; i < deferred_.size();) {
        // A nested resume can get here while the stopped routine is still executing: A starts B
        // and B stops A, so A's frame is kept until A's own Resume has taken it off running_.
        if (std::find(running_.begin(), running_.end(), deferred_[i]) != running_.end()) {
            ++i;
            continue;
        }
        deferred_[i].destroy();
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) Kill(i);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner) Kill(i);
}

// Ended routines keep their entries until a sweep, so only entries with a handle count.
int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}

int RoutineScheduler::CountFor(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.handle && e.owner == &owner;
    }));
}

RoutineScheduler::Entry* RoutineScheduler::FindByHandle(Routine::Handle h) {
    for (Entry& e : entries_)
        if (e.handle == h) return &e;
    return nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::FindById(RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace lf
