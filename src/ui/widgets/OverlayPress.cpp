/*
 * Folds the mouse and the first touch into one pointer and compares this frame's hit test with two
 * flags kept from the last call, so Poll has to run once a frame for its events to be true.
 */
#include "ui/widgets/OverlayPress.h"

#include "platform/gui/OverlayElement.h"
#include "platform/input/Input.h"

OverlayPress::Events OverlayPress::Poll(const lf::Input& input, lf::OverlayElement& picture) {
    // A mouse press on the desktop also arrives as a finger: either way it is one press.
    glm::vec2 p = input.mousePosition();
    bool down = input.GetMouseButtonDown(0);
    bool up = input.GetMouseButtonUp(0);
    if (!input.touches().empty()) {
        const lf::Touch& first = input.touches().front();
        p = first.position;
        down = down || first.phase == lf::TouchPhase::Began;
        up = up || first.phase == lf::TouchPhase::Ended;
    }
    bool over = picture.HitTest(p);
    Events events;
    if (down && over) {
        events.began = true;
        pressedOn_ = true;
    }
    events.left = wasOver_ && !over;
    // A release anywhere ends the press, but the flag is read before it is cleared. A press that
    // slid off and came back still counts as released over.
    if (up) {
        events.releasedOver = pressedOn_ && over;
        pressedOn_ = false;
    }
    wasOver_ = over;
    return events;
}
