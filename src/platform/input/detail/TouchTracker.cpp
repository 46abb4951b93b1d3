/*
 * Raw reports edit the entries in fingers_, and Commit turns them into at most one Touch per
 * finger id for the frame. Down appends, so an id can have a lifted entry followed by a newer one.
 * An entry outlives its lift until the Commit after the one that reported its end.
 */
#include "platform/input/detail/TouchTracker.h"

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

namespace lf {

TouchTracker::Finger* TouchTracker::Live(int id) {
    Finger* f = Latest(id);
    return f && !f->lifted ? f : nullptr;
}

TouchTracker::Finger* TouchTracker::Latest(int id) {
    // Searches from the back because only the newest entry of an id can still be down: Down adds
    // another only once that one has lifted.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

void TouchTracker::Down(int id, glm::vec2 position) {
    if (Finger* f = Live(id)) {
        f->position = position;
        return;
    }
    Finger f;
    f.id = id;
    f.position = position;
    f.framePosition = position;
    fingers_.push_back(f);
}

void TouchTracker::Move(int id, glm::vec2 position) {
    if (Finger* f = Live(id)) f->position = position;
}

void TouchTracker::Up(int id, bool canceled) {
    if (Finger* f = Live(id)) {
        f->lifted = true;
        f->canceled = canceled;
    }
}

void TouchTracker::ForcePhase(int id, TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        Up(id, phase == TouchPhase::Canceled);
        return;
    }
    // Latest rather than Live, so a finger that has lifted but not yet been reported can be given
    // a phase too.
    if (Finger* f = Latest(id)) f->forced = phase;
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_)
        if (!f.lifted) {
            f.lifted = true;
            f.canceled = true;
        }
}

bool TouchTracker::IsDown(int id) const {
    for (const Finger& f : fingers_)
        if (f.id == id && !f.lifted) return true;
    return false;
}

void TouchTracker::Commit(double now, float tapRadius) {
    // Drops touches whose end went out last frame; otherwise the loop would report them a second
    // time.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.reported == TouchPhase::Ended || f.reported == TouchPhase::Canceled;
    });
    touches_.clear();
    std::set<int> reported;
    for (Finger& f : fingers_) {
        // The older entry of an id comes first and wins. The newer one stays fresh and begins in a
        // later frame, after the old one is erased.
        if (!reported.insert(f.id).second) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (f.fresh) {
            f.fresh = false;
            f.framePosition = f.position;
            f.beganAt = now;
            // After a quick tap ending at 10.0 s, a touch beginning nearby at 10.3 s counts as tap
            // 2, while one at 10.6 s starts again at 1.
            bool another = lastTapEnd_ && now - *lastTapEnd_ <= kTapInterval &&
                           glm::distance(f.position, lastTapPosition_) <= tapRadius;
            f.tapCount = another ? lastTapCount_ + 1 : 1;
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = f.position - f.framePosition;
            f.framePosition = f.position;
            if (f.lifted)
                t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else
                t.phase =
                    t.deltaPosition != glm::vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
            if (t.phase == TouchPhase::Ended) {
                bool quick = now - f.beganAt <= kTapInterval;
                // A long press clears the time, so the touch after it cannot continue a tap
                // series.
                lastTapEnd_ = quick ? std::optional<double>(now) : std::nullopt;
                lastTapPosition_ = f.position;
                lastTapCount_ = quick ? f.tapCount : 0;
            }
        }
        if (f.forced) {
            t.phase = *f.forced;
            f.forced.reset();
        }
        t.tapCount = f.tapCount;
        f.reported = t.phase;
        touches_.push_back(t);
    }
}

}  // namespace lf
