/*
 * Shrinks an overlay picture when a press begins and puts it back when the press leaves or is
 * released over it. StartStep records the resting area and texture, FrameStep polls press_ for
 * events, and both Shrink and Restore work from that record, so repeated presses do not drift.
 */
#include "ui/widgets/ButtonPress.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/input/Input.h"

void ButtonPress::StartStep() {
    auto* picture = Find<lf::OverlayPicture>();
    if (!picture) return;
    normalTexture = picture->texture;
    ActualX = picture->pixelArea.x;
    ActualY = picture->pixelArea.y;
    ActualWidth = picture->pixelArea.z;
    ActualHeight = picture->pixelArea.w;
    // These are the amounts to take off, not the new size: 5.5 percent of 200 is 11.
    height = ActualHeight * ConstantPercentage / 100;
    width = ActualWidth * ConstantPercentage / 100;
}

void ButtonPress::FrameStep() {
    auto* picture = Find<lf::OverlayPicture>();
    if (!picture) return;
    OverlayPress::Events e = press_.Poll(engine().Get<lf::Input>(), *picture);
    if (e.began) Shrink();
    if (e.left || e.releasedOver) Restore();
}

// Relies on FrameStep having found the picture first, as does Restore.
void ButtonPress::Shrink() {
    auto* picture = Find<lf::OverlayPicture>();
    float w = ActualWidth - width;
    float h = ActualHeight - height;
    // Half the lost size goes to each side: 200 becomes 189 and x moves by 5.5, so the centre
    // stays put.
    picture->pixelArea = {ActualX + (ActualWidth - w) / 2, ActualY + (ActualHeight - h) / 2, w, h};
}

void ButtonPress::Restore() {
    auto* picture = Find<lf::OverlayPicture>();
    picture->texture = normalTexture;
    picture->pixelArea = {ActualX, ActualY, ActualWidth, ActualHeight};
}
