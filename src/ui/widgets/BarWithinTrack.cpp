/*
 * Late in each frame, copies the measured size to this object's rect with the width clamped: 140
 * against a track of 100 draws 100.
 */
#include "ui/widgets/BarWithinTrack.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

void BarWithinTrack::LateFrameStep() {
    auto* fill = object().Find<lf::LayoutRect>();
    const lf::LayoutRect* source = measure.Get();
    const lf::LayoutRect* along = track.Get();
    if (!fill || !source || !along) return;
    fill->sizeOffset = {std::clamp(source->sizeOffset.x, 0.0f, along->sizeOffset.x),
                        source->sizeOffset.y};
}
