#pragma once

namespace lf {
class OverlayElement;
class Input;
}  // namespace lf

// Follows one press of a finger or the mouse against a picture of the flat overlay and
// says what happened to it this frame.
class OverlayPress {
public:
    struct Events {
        bool began = false;         // a press started on the picture
        bool left = false;          // the pointer went off the picture
        bool releasedOver = false;  // a press that started on it ended over it
    };

    Events Poll(const lf::Input& input, lf::OverlayElement& picture);

private:
    bool pressedOn_ = false;
    bool wasOver_ = false;
};
