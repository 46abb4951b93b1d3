#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Module.h"

namespace lf {

class Animation;

// The animation module: every enabled Animation on an active object is registered here and
// advanced once a frame with the frame's frameTime, right after the tweens advance (order
// kOrder, after the Tweener's).
class AnimationSystem : public Module {
public:
    static constexpr int kOrder = 510;
    static std::unique_ptr<AnimationSystem> CreateDefault() {
        return std::make_unique<AnimationSystem>();
    }
    int order() const override { return kOrder; }
    void OnAdvance() override;

    AnimationSystem() { animations_.reserve(32); }

    void Register(Animation& animation);
    void Unregister(Animation& animation);
    // Advances every registered Animation by `dt` seconds of game time. Animations may be
    // switched on or off from inside (clip events): those that leave are skipped, those
    // that join start with the next frame.
    void Advance(float dt);

    std::size_t count() const;

private:
    std::vector<Animation*> animations_;
    bool advancing_ = false;
    bool dirty_ = false;
};

}  // namespace lf
