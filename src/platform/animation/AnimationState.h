#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace lf {

// The playback of one clip on one Animation: where it is, how fast it goes and how much
// of the pose it owns while cross-fading.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}

    const std::string& name() const { return clip_->name; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return length_; }

    // Seconds since the clip began; a looping clip keeps counting past its length.
    float time = 0;
    // 1 plays at the clip's own pace, 0.5 at half, negative backwards.
    float speed = 1;
    // The share of the pose this clip owns, 0 to 1.
    float weight = 0;
    WrapMode wrapMode() const { return clip_->wrapMode; }

    // Time as a fraction of the length: 0.5 half way, 1.5 half way through a second loop.
    float normalizedTime() const { return length_ > 0 ? time / length_ : 0; }
    void SetNormalizedTime(float t) { time = t * length_; }

    // Playing: time advances and the clip takes part in the pose.
    bool enabled = false;

private:
    friend class Animation;

    std::shared_ptr<const AnimationClip> clip_;
    float length_ = clip_ ? clip_->length() : 0;
    // Cross-fade: weight moves towards targetWeight_ by fadeRate_ per second.
    float targetWeight_ = 0;
    float fadeRate_ = 0;
    // Just started: events at time 0 are due.
    bool fresh_ = false;
    // A clamped clip reports reaching its end once.
    bool endReported_ = false;
};

}  // namespace lf
