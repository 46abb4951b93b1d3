#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

// Runs `then` once, in the frame after its scene's first one: work that would compete for
// the cores with the launch's first frame (the content thread's making ahead) waits until a
// player sees the screen.
class AfterFirstFrame : public lf::Behaviour {
public:
    std::function<void()> then;

protected:
    void StartStep() override;

private:
    lf::Routine WaitAFrame();
};
