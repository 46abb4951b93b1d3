/*
 * Press and Release gather raw key changes between frames, and Commit folds them into the held and
 * previous sets that the queries read.
 */
#include "platform/input/detail/KeyStates.h"

namespace lf {

void KeyStates::Press(int code) {
    raw_.insert(code);
    pressedSince_.insert(code);
}

void KeyStates::Release(int code) {
    raw_.erase(code);
}

void KeyStates::ReleaseAll() {
    raw_.clear();
    pressedSince_.clear();
}

void KeyStates::Commit() {
    before_ = held_;
    held_ = raw_;
    // Adds taps already released, which raw_ no longer has.
    held_.insert(pressedSince_.begin(), pressedSince_.end());
    pressedSince_.clear();
}

bool KeyStates::anyPressed() const {
    for (int code : held_)
        if (!before_.contains(code)) return true;
    return false;
}

}  // namespace lf
