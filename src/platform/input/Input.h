#pragma once

#include <cstdint>

namespace lf {

// Placeholder until the input module lands: no touches, no keys.
class Input {
public:
    virtual ~Input() = default;
    // Called first thing in every frame: read this frame's events.
    virtual void BeginFrame(std::int64_t /*frame*/) {}
    bool quitRequested() const { return quitRequested_; }

protected:
    bool quitRequested_ = false;
};

}  // namespace lf
