// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_INPUT_DETAIL_KEYSTATES_H
#define LANEFIRE_PLATFORM_INPUT_DETAIL_KEYSTATES_H

#include <set>

namespace lf {

// Keys (or mouse buttons) held down, with the edges of the current frame. A press that
// is released again before the frame is read still counts as held for that one frame,
// so a quick tap is never lost.
class KeyStates {
public:
    void Press(int code);
    void Release(int code);
    void ReleaseAll();
    // Turns the presses and releases reported since the last frame into this frame's state.
    void Commit();

    bool held(int code) const { return held_.contains(code); }
    bool heldBefore(int code) const { return before_.contains(code); }
    bool pressed(int code) const { return held(code) && !heldBefore(code); }
    bool released(int code) const { return !held(code) && heldBefore(code); }
    bool any() const { return !held_.empty(); }
    bool anyPressed() const;

private:
    std::set<int> raw_;
    std::set<int> pressedSince_;
    std::set<int> held_;
    std::set<int> before_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_INPUT_DETAIL_KEYSTATES_H
