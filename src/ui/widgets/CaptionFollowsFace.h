#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/UiGraphic.h"

// A button's caption, drawn only while the button's face is: the gun hides the reload button's
// face when a reload makes no sense, and its caption goes with it.
class CaptionFollowsFace : public lf::Behaviour {
public:
    lf::Ref<lf::UiGraphic> face;

protected:
    void LateFrameStep() override;
};
