/*
 * Keeps a list of non-owning pointers to registered Animations and advances them by the frame
 * time. The list may change while it is being walked, so removals during a pass leave a null slot
 * that is erased once the pass ends.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/animation/Animation.h"

namespace lf {

void AnimationSystem::OnAdvance() {
    Advance(engine().time().frameTime());
}

void AnimationSystem::Register(Animation& animation) {
    if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end())
        animations_.push_back(&animation);
}

void AnimationSystem::Unregister(Animation& animation) {
    auto it = std::find(animations_.begin(), animations_.end(), &animation);
    if (it == animations_.end()) return;
    // Erasing now would shift later entries under the running loop and make it skip one.
    if (advancing_) {
        *it = nullptr;
        dirty_ = true;
    } else {
        animations_.erase(it);
    }
}

void AnimationSystem::Advance(float dt) {
    advancing_ = true;
    // The count is fixed up front so newcomers wait for the next pass; indexing stays valid even
    // if Register makes the vector reallocate.
    const std::size_t n = animations_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animation* a = animations_[i]) a->Advance(dt);
    advancing_ = false;
    if (dirty_) {
        std::erase(animations_, nullptr);
        dirty_ = false;
    }
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animations_.begin(), animations_.end(), [](Animation* a) { return a; }));
}

}  // namespace lf
