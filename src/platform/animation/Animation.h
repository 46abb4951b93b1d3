#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lf {

// Plays keyframed clips on its object's transforms, by clip name. Several clips may play
// at once while one cross-fades into another; their poses are blended by weight (what the
// weights leave over stays at the rest pose taken when the clips were first bound).
//
// While enabled on an active object it is advanced by the engine's AnimationSystem once a
// frame; disabling it freezes the pose where it is. Off screen (no main camera sees the
// object) its clips keep their time, events and ends, but the pose is only written while
// `alwaysAnimate` is set.
class Animation : public Component {
public:
    bool alwaysAnimate = false;
    // A clip passed one of its events, or a clip that plays once reached its end (event
    // name "end"; a clamped clip reports "end" once, a looping clip never).
    std::function<void(const AnimationState& state, std::string_view event)> onEvent;

    // Adds (or replaces) a clip under its own name.
    void AddClip(AnimationClip clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    AnimationState* operator[](std::string_view name) { return Find(name); }
    const AnimationState* operator[](std::string_view name) const { return Find(name); }
    int clipCount() const { return static_cast<int>(states_.size()); }

    // The clip a caller treats as the model's current one; Play and CrossFade set it.
    const std::string& clip() const { return current_; }
    void SetClip(std::string_view name) { current_ = std::string(name); }

    // Starts `name` from its beginning at full weight and stops every other clip.
    // False (and nothing changes) for an unknown clip.
    bool Play(std::string_view name);
    // Fades `name` in over `fadeLength` seconds (from where it is, or from its start
    // when it wasn't playing) while every other clip fades out and stops.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // One frame of `dt` seconds: times, fades, events, then the pose. Called by the module.
    void Advance(float dt);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // One animated property of one transform, shared by every clip that moves it.
    struct Channel {
        std::string path;
        AnimatedProperty property;
        Ref<Transform> target;
        glm::vec3 rest{0};
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 sum{0};
        glm::quat rotationSum{0, 0, 0, 0};
        float weight = 0;
    };
    struct Entry {
        AnimationState state;
        std::vector<int> channels;  // per track of the clip
    };

    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    Entry* FindEntry(std::string_view name);
    void Bind();
    void BindEntry(Entry& entry);
    void StepTime(Entry& entry, float dt);
    void Report(const AnimationState& state, std::string_view event);
    void FireEvents(const AnimationState& state, float from, float to, bool includeFrom);
    bool Visible() const;
    void WritePose();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<AnimationState*> states_;
    std::vector<Channel> channels_;
    std::string current_;
    // The clip that played once and ended in the step under way: it poses at its end.
    AnimationState* pendingEnd_ = nullptr;
    bool bound_ = false;
};

}  // namespace lf
