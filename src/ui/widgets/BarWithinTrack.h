#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/LayoutRect.h"

// The drawn fill of a stat bar. The shop sizes `measure` by the stat, which may run past a
// full bar; this fill takes that width but never more than its `track`, so a strong gun's
// bar stops at the end of its track instead of running off the panel.
class BarWithinTrack : public lf::Behaviour {
public:
    lf::Ref<lf::LayoutRect> measure;
    lf::Ref<lf::LayoutRect> track;

protected:
    void LateFrameStep() override;
};
