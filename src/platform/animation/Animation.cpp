/*
 * Advances named clips and blends their poses onto transforms. Play, CrossFade and Stop merely
 * change the time, weight and target weight of the states; the work happens in Advance, which
 * steps each enabled clip through StepTime, samples its tracks and adds them, weighted, into
 * shared channels. WritePose then turns the sums into local positions, rotations and scales.
 * Binding resolves track paths to channels and records the rest pose, so it has to come before a
 * clip first moves anything. Events are reported from inside StepTime, before the pose is written.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace lf {

void Animation::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    auto entry = std::make_unique<Entry>(Entry{AnimationState(clip), {}});
    // Once bound_ is set, Advance no longer calls Bind, so a clip added later must get its
    // channels here.
    if (bound_) BindEntry(*entry);
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const auto& e) { return e->state.name() == clip->name; });
    // Replacing destroys the old entry, so a state pointer obtained earlier for this name is no
    // longer valid. Other entries live on the heap and keep their addresses when the vector grows.
    if (same != entries_.end())
        *same = std::move(entry);
    else
        entries_.push_back(std::move(entry));
    states_.clear();
    for (auto& e : entries_) states_.push_back(&e->state);
}

Animation::Entry* Animation::FindEntry(std::string_view name) {
    for (auto& e : entries_)
        if (e->state.name() == name) return e.get();
    return nullptr;
}

AnimationState* Animation::Find(std::string_view name) {
    Entry* e = FindEntry(name);
    return e ? &e->state : nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->state.name() == name) return &e->state;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    Entry* target = FindEntry(name);
    if (!target) return false;
    // Bound before playback starts, so that the rest pose is the one the object had before its
    // clips moved it.
    if (!bound_) Bind();
    for (auto& e : entries_) {
        if (e.get() == target) continue;
        e->state.enabled = false;
        e->state.weight = 0;
        e->state.targetWeight_ = 0;
    }
    AnimationState& s = target->state;
    // A clip with negative speed begins at its end: with length 2 and speed -1 it starts at time 2
    // and runs down.
    s.time = s.speed < 0 ? s.length_ : 0;
    s.enabled = true;
    s.weight = 1;
    s.targetWeight_ = 1;
    s.fadeRate_ = 0;
    // Makes the first step include events that sit exactly on the starting time.
    s.fresh_ = true;
    s.endReported_ = false;
    current_ = std::string(name);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return Play(name);
    Entry* target = FindEntry(name);
    if (!target) return false;
    if (!bound_) Bind();
    // Weight change per second: a fade of 0.25 seconds gives 4, so a weight of 0 reaches 1 in 0.25
    // seconds and one of 0.5 in 0.125.
    float rate = 1.0f / fadeLength;
    for (auto& e : entries_) {
        AnimationState& s = e->state;
        if (e.get() == target) continue;
        // The clip keeps playing while it fades; StepTime disables it when the weight reaches 0.
        s.targetWeight_ = 0;
        s.fadeRate_ = rate;
    }
    AnimationState& s = target->state;
    // A target that is still enabled, perhaps halfway through fading out, keeps its time and
    // weight and turns back from there without a jump.
    if (!s.enabled) {
        s.time = s.speed < 0 ? s.length_ : 0;
        s.weight = 0;
        s.enabled = true;
        s.fresh_ = true;
        s.endReported_ = false;
    }
    s.targetWeight_ = 1;
    s.fadeRate_ = rate;
    current_ = std::string(name);
    return true;
}

// Changes the states and no transform, so the object stays in the last pose written.
void Animation::Stop() {
    for (auto& e : entries_) {
        e->state.enabled = false;
        e->state.weight = 0;
        e->state.targetWeight_ = 0;
        e->state.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->weight = 0;
        s->targetWeight_ = 0;
        s->time = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& e) { return e->state.enabled; });
}

void Animation::OnEnabled() {
    engine().Get<AnimationSystem>().Register(*this);
}
void Animation::OnDisabled() {
    engine().Get<AnimationSystem>().Unregister(*this);
}

void Animation::Bind() {
    bound_ = true;
    for (auto& e : entries_) BindEntry(*e);
}

void Animation::BindEntry(Entry& entry) {
    entry.channels.clear();
    for (const AnimationTrack& track : entry.state.clip().tracks) {
        // Clips that move the same property of the same path share one channel, which is what lets
        // their weighted values add up.
        auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) {
            return c.path == track.path && c.property == track.property;
        });
        if (it == channels_.end()) {
            Channel c{track.path, track.property, {}, {}, {}, {}, {}, 0};
            // An empty path means the object's own transform. When nothing is found the channel is
            // still created, so that the indices match the tracks, and WritePose skips it.
            Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
            c.target = t;
            if (t) {
                // Taken once, when the channel is created. A rotation channel gets the scale here,
                // but WritePose uses restRotation for it.
                c.rest = track.property == AnimatedProperty::Position ? t->localPosition()
                                                                      : t->localScale();
                c.restRotation = t->localRotation();
            }
            channels_.push_back(std::move(c));
            it = channels_.end() - 1;
        }
        // An index, not a pointer, because channels_ may move its elements as it grows. Entries
        // follow track order, which Advance relies on.
        entry.channels.push_back(static_cast<int>(it - channels_.begin()));
    }
}

void Animation::Report(const AnimationState& state, std::string_view event) {
    if (onEvent) onEvent(state, event);
}

void Animation::FireEvents(const AnimationState& state, float from, float to, bool includeFrom) {
    // The range leaves out from and includes to, so an event on a frame boundary is not reported
    // twice. For steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first.
    for (const AnimationEvent& e : state.clip().events)
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to)
            Report(state, e.name);
}

void Animation::StepTime(Entry& entry, float dt) {
    AnimationState& s = entry.state;
    // Fades first, so a clip faded out this frame plays no further.
    if (s.weight != s.targetWeight_) {
        // The step stops at the target: with rate 4 and dt 0.1 it is 0.4, which takes a weight of
        // 0.8 to 1 and not to 1.2.
        float step = s.fadeRate_ * dt;
        s.weight = s.weight < s.targetWeight_ ? std::min(s.targetWeight_, s.weight + step)
                                              : std::max(s.targetWeight_, s.weight - step);
        if (s.weight <= 0 && s.targetWeight_ <= 0) {
            s.enabled = false;
            s.time = 0;
            return;
        }
    }
    bool fresh = s.fresh_;
    s.fresh_ = false;
    float before = s.time;
    s.time += dt * s.speed;
    float length = s.length_;
    if (s.speed < 0) {
        // Backwards: events are not reported; the start is the end.
        if (s.time <= 0 && s.wrapMode() != WrapMode::Loop) {
            s.time = 0;
            if (s.wrapMode() == WrapMode::Once) s.enabled = false;
        }
        return;
    }
    switch (s.wrapMode()) {
        case WrapMode::Loop: {
            if (length <= 0) return;
            // s.time itself is not wrapped here; a and b are positions within the clip. With
            // length 2, a step from 1.5 to 2.5 reports events after 1.5 up to 2, then sets a to 0
            // and b to 0.5 and reports from 0, included, up to 0.5.
            float a = std::fmod(before, length);
            float b = a + (s.time - before);
            bool first = fresh;
            while (b > length) {
                FireEvents(s, a, length, first);
                first = true;
                a = 0;
                b -= length;
            }
            FireEvents(s, a, b, first);
            return;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever: {
            bool ended = s.time >= length;
            if (ended) s.time = length;
            if (!s.endReported_) FireEvents(s, before, s.time, fresh);
            // A clamped clip stays enabled at its end and comes through here each frame;
            // endReported_ keeps it from reporting "end" again.
            if (!ended || s.endReported_) return;
            s.endReported_ = true;
            if (s.wrapMode() == WrapMode::Once) {
                // The pose of the last key stays; the clip lets go.
                s.enabled = false;
                s.weight = 0;
                s.targetWeight_ = 0;
                s.time = 0;
                // Tells Advance that this clip, though already disabled and at weight 0, still has
                // its last pose to give. Report follows all these resets, so a Play called from
                // onEvent is not undone by them.
                pendingEnd_ = &s;
            }
            Report(s, "end");
            return;
        }
    }
}

bool Animation::Visible() const {
    const Camera* camera = Camera::main(engine());
    if (!camera) return false;
    glm::vec3 v = camera->WorldToViewportPoint(transform().position());
    // Tests the object's position alone, not its size, with a margin of 0.1 around the 0 to 1
    // view: x at 1.05 passes, 1.2 does not.
    return v.z > 0 && v.x >= -0.1f && v.x <= 1.1f && v.y >= -0.1f && v.y <= 1.1f;
}

void Animation::Advance(float dt) {
    if (entries_.empty()) return;
    if (!bound_) Bind();
    for (Channel& c : channels_) {
        c.sum = glm::vec3(0);
        // All four parts are zero, not the identity, because weighted rotations are added onto it.
        c.rotationSum = glm::quat(0, 0, 0, 0);
        c.weight = 0;
    }
    // Sample each clip where it stands after this frame's step. A clip that ends this frame
    // still poses at its end.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.state.enabled) continue;
        pendingEnd_ = nullptr;
        StepTime(e, dt);
        bool endedNow = pendingEnd_ == &e.state;
        if (!e.state.enabled && !endedNow) continue;
        // StepTime has already reset the weight and time of a clip that just ended, so full weight
        // and the clip's length are used in their place.
        float w = endedNow ? 1.0f : e.state.weight;
        if (w <= 0) continue;
        float length = e.state.length_;
        float t = endedNow ? length : e.state.time;
        if (e.state.wrapMode() == WrapMode::Loop && length > 0) {
            // fmod keeps the sign of t, which matters for loops played backwards: with length 2, a
            // time of -0.5 stays -0.5 and the next line makes it 1.5.
            t = std::fmod(t, length);
            if (t < 0) t += length;
        }
        const auto& tracks = e.state.clip().tracks;
        for (std::size_t k = 0; k < tracks.size() && k < e.channels.size(); ++k) {
            Channel& c = channels_[static_cast<std::size_t>(e.channels[k])];
            if (tracks[k].property == AnimatedProperty::Rotation) {
                glm::quat q = tracks[k].SampleRotation(t);
                // q and -q are the same rotation, but adding opposite signs would cancel out. The
                // first sample meets a zero sum and is not flipped.
                if (glm::dot(q, c.rotationSum) < 0) q = -q;
                c.rotationSum += q * w;
            } else {
                c.sum += tracks[k].SampleVector(t) * w;
            }
            c.weight += w;
        }
    }
    pendingEnd_ = nullptr;
    if (alwaysAnimate || Visible()) WritePose();
}

void Animation::WritePose() {
    for (Channel& c : channels_) {
        // No clip contributed to this channel in this frame, so its transform is left as it is and
        // not returned to rest.
        if (c.weight <= 0) continue;
        Transform* t = c.target.Get();
        if (!t) continue;
        if (c.property == AnimatedProperty::Rotation) {
            glm::quat q = c.rotationSum;
            if (c.weight < 1) {
                glm::quat rest = c.restRotation;
                // The same sign matching as in Advance, here for the rest pose that fills the
                // missing weight.
                if (glm::dot(rest, q) < 0) rest = -rest;
                q += rest * (1 - c.weight);
            }
            // A weighted sum of rotations is generally not of unit length.
            t->SetLocalRotation(glm::normalize(q));
            continue;
        }
        // Below a total weight of 1 the rest pose fills in: value 4 at weight 0.25 with rest 2
        // gives 1 + 1.5 = 2.5. From 1 up it is an average: values 3 at weight 1 and 6 at weight
        // 0.5 sum to 6, and 6 / 1.5 = 4.
        glm::vec3 v = c.weight < 1 ? c.sum + c.rest * (1 - c.weight) : c.sum / c.weight;
        if (c.property == AnimatedProperty::Position)
            t->SetLocalPosition(v);
        else
            t->SetLocalScale(v);
    }
}

}  // namespace lf
