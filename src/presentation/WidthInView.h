#pragma once

#include "platform/core/Behaviour.h"

// Keeps a camera's side-to-side view on a window narrower than the view was framed for: the
// vertical field of view opens up until the width seen is the framed one, so a tall window
// shows the whole showroom stand instead of a close-up cut at both sides. Wider windows keep
// the framed vertical view.
class WidthInView : public lf::Behaviour {
public:
    float framedFieldOfView = 42;  // vertical, degrees, at the framed aspect
    float framedAspect = 16.0f / 9.0f;

protected:
    void LateFrameStep() override;
};
