#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiScrollbar.h"

// The gun shop's list of tiles: a window showing a few of them over a taller column that
// slides with the scroll bar (value 1 shows the top). The mouse wheel over the window and
// a drag on the bar move it; tiles outside the window are hidden. Disabled while a pop-up
// is open, so the list stands still.
class GunListScroll : public lf::Behaviour {
public:
    lf::Ref<lf::LayoutRect> content;  // the column of tiles, a child of this window
    lf::Ref<lf::UiScrollbar> scrollBar;
    float tileHeight = 100;
    int visibleTiles = 5;

protected:
    void FrameStep() override;
    void LateFrameStep() override;

private:
    bool dragging_ = false;
};
