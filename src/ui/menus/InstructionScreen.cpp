/*
 * Hides the picture as soon as a press begins on it and destroys the object after kRemoveDelay;
 * dismissed_ keeps later frames from doing so twice.
 */
#include "ui/menus/InstructionScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/input/Input.h"

void InstructionScreen::FrameStep() {
    auto* picture = Find<lf::OverlayPicture>();
    if (dismissed_ || !picture) return;
    if (!press_.Poll(engine().Get<lf::Input>(), *picture).began) return;
    dismissed_ = true;
    picture->SetEnabled(false);
    Destroy(object(), kRemoveDelay);
}
