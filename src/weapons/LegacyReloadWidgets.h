#pragma once

#include "platform/core/Behaviour.h"

// The older pointer interface's reload widgets.

// Held down: `flag` is true.
class REloadButton : public lf::Behaviour {
public:
    static inline bool flag = false;

protected:
    void OnPointerDown() override { flag = true; }
    void OnPointerUp() override { flag = false; }
};

// Slides a flat overlay picture out and back while the reload widget is held.
class Movement : public lf::Behaviour {
public:
    float maximum = 50;
    float duration = 5;
    int tags = 1;  // 1 slides right, anything else left
    float maxDist = 0, minDist = 0;
    float t = 0.5f;
    float actualPos = 0;
    bool forwardFlag = true, backwardFlag = true;

    void movement();

protected:
    void StartStep() override;
    void LateFrameStep() override;

private:
    float X() const;
    void SetX(float x);
};

// Widgets of the older interface that do nothing.
class BulletsReload : public lf::Behaviour {};
class ReloadButton : public lf::Behaviour {};
