/*
 * Animates the position, scale and rotation of scene objects over time. The public calls only
 * queue a tween through Add; Advance then moves each one on by a frame, calling Begin once when
 * its delay is over and Apply on each step. Finished, stopped and orphaned tweens are marked done
 * and erased together after the loop, and completion callbacks run after that. Several tweens may
 * run on one object; where they set the same property, the one added last wins.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace lf {

namespace {
// Signed turn in degrees from one angle to the other, the short way round. From 350 to 10 the
// difference is -340, which becomes 20. An exact half turn keeps its sign.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Each axis is treated on its own, and the result may lie outside 0..360: from 350 to 10 gives
// 370, so a plain blend moves 20 degrees forward instead of 340 back.
glm::vec3 ShortestEuler(glm::vec3 from, glm::vec3 to) {
    return from +
           glm::vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}
}  // namespace

void Tweener::Add(Kind kind, SceneObject& target, glm::vec3 to, TweenOptions options) {
    Tween t{kind, Ref<SceneObject>(target), &target, {}, {}, {}, {}, 0, false, false};
    t.to = to;
    t.options = std::move(options);
    // The delay is stored as negative elapsed time. With a delay of 0.5 and frames of 0.2, elapsed
    // runs -0.3, -0.1, 0.1, so the tween starts 0.1 in and loses no time. A negative delay counts
    // as none.
    t.elapsed = -std::max(0.0f, t.options.delay);
    tweens_.push_back(std::move(t));
}

void Tweener::MoveTo(SceneObject& target, glm::vec3 position, TweenOptions o, bool local) {
    Add(local ? Kind::MoveLocal : Kind::Move, target, position, std::move(o));
}
void Tweener::MoveBy(SceneObject& target, glm::vec3 amount, TweenOptions o) {
    Add(Kind::MoveBy, target, amount, std::move(o));
}
void Tweener::ScaleTo(SceneObject& target, glm::vec3 scale, TweenOptions o) {
    Add(Kind::Scale, target, scale, std::move(o));
}
void Tweener::RotateTo(SceneObject& target, glm::vec3 euler, TweenOptions o, bool local) {
    Add(local ? Kind::RotateLocal : Kind::Rotate, target, euler, std::move(o));
}
// The amount is in full turns, not degrees: 0.25 on an axis is 90 degrees, and 2 goes round twice.
void Tweener::RotateBy(SceneObject& target, glm::vec3 turns, TweenOptions o) {
    Add(Kind::RotateBy, target, turns, std::move(o));
}
void Tweener::ShakeRotation(SceneObject& target, glm::vec3 amount, TweenOptions o) {
    Add(Kind::ShakeRot, target, amount, std::move(o));
}
void Tweener::ShakePosition(SceneObject& target, glm::vec3 amount, TweenOptions o) {
    Add(Kind::ShakePos, target, amount, std::move(o));
}

// Start values are read when the delay ends, not when the tween is added, so whatever moved the
// object in the meantime is taken into account.
void Tweener::Begin(Tween& t) {
    Transform& tr = t.target->transform();
    t.begun = true;
    switch (t.kind) {
        case Kind::Move:
            t.from = tr.position();
            break;
        case Kind::MoveLocal:
            t.from = tr.localPosition();
            break;
        case Kind::MoveBy:
            t.from = tr.position();
            // The amount is along the object's own axes as they point now. From here on t.to is an
            // absolute world position, so a second Begin would give a wrong destination.
            t.to = t.from + tr.rotation() * t.to;
            break;
        case Kind::Scale:
            t.from = tr.localScale();
            break;
        case Kind::Rotate:
            t.from = tr.eulerAngles();
            t.to = ShortestEuler(t.from, t.to);
            break;
        case Kind::RotateLocal:
            t.from = tr.localEulerAngles();
            t.to = ShortestEuler(t.from, t.to);
            break;
        case Kind::RotateBy:
        case Kind::ShakeRot:
            t.startRotation = tr.localRotation();
            break;
        case Kind::ShakePos:
            t.from = tr.localPosition();
            break;
    }
}

// Here p is the linear share of the time that has passed and e the same point on the easing curve.
// At the end the target value is written directly instead of a blend.
void Tweener::Apply(Tween& t, float p) {
    Transform& tr = t.target->transform();
    float e = Evaluate(t.options.ease, p);
    bool end = p >= 1;
    switch (t.kind) {
        case Kind::Move:
        case Kind::MoveBy:
            tr.SetPosition(end ? t.to : glm::mix(t.from, t.to, e));
            break;
        case Kind::MoveLocal:
            tr.SetLocalPosition(end ? t.to : glm::mix(t.from, t.to, e));
            break;
        case Kind::Scale:
            tr.SetLocalScale(end ? t.to : glm::mix(t.from, t.to, e));
            break;
        case Kind::Rotate:
            tr.SetEulerAngles(end ? t.to : glm::mix(t.from, t.to, e));
            break;
        case Kind::RotateLocal:
            tr.SetLocalEulerAngles(end ? t.to : glm::mix(t.from, t.to, e));
            break;
        case Kind::RotateBy:
            // The angles are scaled before they become a quaternion, which is what allows turns of
            // more than 180 degrees.
            tr.SetLocalRotation(t.startRotation * EulerToQuat(t.to * 360.0f * (end ? 1.0f : e)));
            break;
        // Each step draws a new offset around the stored start rotation, so offsets do not add up.
        // The reach shrinks with 1 - p, so a quarter of the way through it is 75% of the amount;
        // the easing curve plays no part. The last step restores the start.
        case Kind::ShakeRot: {
            if (end) {
                tr.SetLocalRotation(t.startRotation);
                break;
            }
            Random& r = engine().random();
            glm::vec3 jitter(r.Range(-1.f, 1.f), r.Range(-1.f, 1.f), r.Range(-1.f, 1.f));
            tr.SetLocalRotation(t.startRotation * EulerToQuat(jitter * t.to * (1 - p)));
            break;
        }
        case Kind::ShakePos: {
            if (end) {
                tr.SetLocalPosition(t.from);
                break;
            }
            Random& r = engine().random();
            glm::vec3 jitter(r.Range(-1.f, 1.f), r.Range(-1.f, 1.f), r.Range(-1.f, 1.f));
            tr.SetLocalPosition(t.from + jitter * t.to * (1 - p));
            break;
        }
    }
}

// One step for every tween. Callbacks are collected rather than called inside the loop, because
// one that adds a tween could reallocate tweens_ and leave `t` dangling.
void Tweener::Advance() {
    const Time& time = engine().time();
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.done) continue;
        // The object is gone, so the tween ends without its onComplete.
        if (!t.target) {
            t.done = true;
            continue;
        }
        t.elapsed += t.options.ignoreTimeScale ? time.realFrameTime() : time.frameTime();
        if (t.elapsed < 0) continue;
        if (!t.begun) Begin(t);
        // A duration of zero or less finishes on this first step, which also avoids dividing by
        // zero.
        float p = t.options.time > 0 ? std::min(1.0f, t.elapsed / t.options.time) : 1.0f;
        Apply(t, p);
        if (p >= 1) {
            t.done = true;
            if (t.options.onComplete) completed_.push_back(std::move(t.options.onComplete));
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.done; });
    // Callbacks run last: they may start or stop tweens.
    for (std::size_t i = 0; i < completed_.size(); ++i) completed_[i]();
    completed_.clear();
}

// Only marks the tweens, and the next Advance erases them. The object stays where the last step
// left it, and onComplete is not called.
void Tweener::Stop(const SceneObject& target) {
    for (Tween& t : tweens_)
        if (t.owner == &target) t.done = true;
}

void Tweener::StopAll() {
    for (Tween& t : tweens_) t.done = true;
}

// The owner address alone is not enough, since a new object may reuse the address of a destroyed
// one; t.target rules out tweens whose object is gone.
int Tweener::Count(const SceneObject& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return !t.done && t.owner == &target && t.target;
    }));
}

int Tweener::Count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const Tween& t) { return !t.done && t.target; }));
}

}  // namespace lf
