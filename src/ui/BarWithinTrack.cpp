/*
 * Each late update sizes this object's rectangle from the measured one, with the width held within
 * the track.
 */
#include "ui/BarWithinTrack.h"

#include <algorithm>

#include "platform/core/GameObject.h"

void BarWithinTrack::LateUpdate() {
    auto* fill = gameObject().GetComponent<lf::RectTransform>();
    const lf::RectTransform* source = measure.Get();
    const lf::RectTransform* along = track.Get();
    if (!fill || !source || !along) return;
    // On a 200 track, 260 draws 200 and a negative width draws 0.
    fill->sizeDelta = {std::clamp(source->sizeDelta.x, 0.0f, along->sizeDelta.x),
                       source->sizeDelta.y};
}
