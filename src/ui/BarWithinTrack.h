#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/RectTransform.h"

// The drawn fill of a stat bar. The shop sizes `measure` by the stat, which may run past a
// full bar; this fill takes that width but never more than its `track`, so a strong gun's
// bar stops at the end of its track instead of running off the panel.
class BarWithinTrack : public lf::Behaviour {
public:
    lf::Ref<lf::RectTransform> measure;
    lf::Ref<lf::RectTransform> track;

protected:
    void LateUpdate() override;
};
