/*
 * Late in each frame, matches the enabled state of this object's graphics to the face, treating a
 * missing face as hidden.
 */
#include "ui/widgets/CaptionFollowsFace.h"

#include "platform/core/SceneObject.h"

void CaptionFollowsFace::LateFrameStep() {
    const lf::UiGraphic* shown = face.Get();
    const bool show = shown && shown->enabled();
    object().ForEachComponent<lf::UiGraphic>([show](lf::UiGraphic& caption) {
        if (caption.enabled() != show) caption.SetEnabled(show);
    });
}
