#pragma once

#include "platform/gui/OverlayPicture.h"
#include "ui/widgets/ButtonListener.h"

// The older next-level button: a tap slides the two halves of a flat overlay door shut
// (from above and below to the middle of the screen, half a second) and then calls
// NextLevel, which does nothing more.
class Button_NextLevel : public ButtonListener {
public:
    lf::Ref<lf::OverlayPicture> gui_topDoor;
    lf::Ref<lf::OverlayPicture> gui_buttomDoor;
    int nxtLvl = 0;

    void NextLevel() {}

protected:
    void OnButtonClicked() override;
};
