// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_INPUT_DETAIL_TOUCHTRACKER_H
#define LANEFIRE_PLATFORM_INPUT_DETAIL_TOUCHTRACKER_H

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Touch.h"

namespace lf {

// Follows fingers from the raw reports of an input source to the touches of each frame.
// Began and Ended (or Canceled) are reported for exactly one frame each; a finger that
// goes down and up again before a frame is read begins in that frame and ends in the
// next. A finger id lifted and put down again waits for its old touch to end first.
class TouchTracker {
public:
    // A finger went down; a finger already down just moves.
    void Down(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);
    // The finger lifts at its last position.
    void Up(int id, bool canceled = false);
    // Reports the finger with this phase in the next frame, whatever it did. Ended and
    // Canceled lift it.
    void ForcePhase(int id, TouchPhase phase);
    // Every finger is canceled (the window lost focus, say).
    void CancelAll();
    bool IsDown(int id) const;

    // Builds this frame's touches. `now` is the input clock in seconds; a touch that
    // begins within kTapInterval of a short touch ending within `tapRadius` pixels of it
    // counts one more tap.
    void Commit(double now, float tapRadius);
    const std::vector<Touch>& touches() const { return touches_; }

    static constexpr double kTapInterval = 0.5;

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0};
        glm::vec2 framePosition{0};
        bool fresh = true;
        bool lifted = false;
        bool canceled = false;
        std::optional<TouchPhase> forced;
        std::optional<TouchPhase> reported;
        int tapCount = 1;
        double beganAt = 0;
    };
    Finger* Live(int id);
    Finger* Latest(int id);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::optional<double> lastTapEnd_;
    glm::vec2 lastTapPosition_{0};
    int lastTapCount_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_INPUT_DETAIL_TOUCHTRACKER_H
