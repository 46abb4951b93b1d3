/*
 * Gives this object's graphics the enabled state of `face` after the frame's updates; a missing
 * face hides them.
 */
#include "ui/CaptionFollowsFace.h"

#include "platform/core/GameObject.h"

void CaptionFollowsFace::LateUpdate() {
    const lf::UiGraphic* shown = face.Get();
    const bool show = shown && shown->enabled();
    gameObject().ForEachComponent<lf::UiGraphic>([show](lf::UiGraphic& caption) {
        if (caption.enabled() != show) caption.SetEnabled(show);
    });
}
