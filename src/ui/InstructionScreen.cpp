/*
 * Hides the picture on its first press, then removes the object after a short delay.
 */
#include "ui/InstructionScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GuiTexture.h"
#include "platform/input/Input.h"

void InstructionScreen::Update() {
    auto* picture = GetComponent<lf::GuiTexture>();
    if (dismissed_ || !picture) return;
    if (!press_.Poll(engine().Get<lf::Input>(), *picture).began) return;
    // The object outlives the tap by the delay, so this keeps Update from scheduling a second
    // removal.
    dismissed_ = true;
    picture->SetEnabled(false);
    Destroy(gameObject(), kRemoveDelay);
}
