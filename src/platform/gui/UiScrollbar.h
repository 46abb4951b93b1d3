#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace lf {

class LayoutRect;

// A bar whose handle covers `size` of its track (the handle's parent rect) and slides along
// it with `value`. The scrollbar sets the handle's anchors; give the handle zero offsets to
// have it fill exactly that part of the track. The pointer drags it through PointerDown,
// Drag and PointerUp, in screen pixels, from whatever routes the touches.
class UiScrollbar : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised with the new value whenever the value changes.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    LayoutRect* handleRect() const { return handle_.Get(); }
    void SetHandleRect(LayoutRect* handle);

    // Grabs the handle where the pointer is; pressing the track beside the handle moves the
    // handle's middle under the pointer first.
    void PointerDown(glm::vec2 screenPoint);
    // Moves the grabbed handle with the pointer. Without a PointerDown first, the handle is
    // held by its middle.
    void Drag(glm::vec2 screenPoint);
    void PointerUp() { dragging_ = false; }
    bool dragging() const { return dragging_; }

protected:
    void SetUp() override { UpdateHandle(); }

private:
    int axis() const;
    bool reversed() const;
    // The pointer's position along the track, 0 at the track's start edge, in track units.
    bool AlongTrack(glm::vec2 screenPoint, float& along, float& length) const;
    // Where the handle's middle is for the current value, in the same units.
    float HandleMiddle(float length) const;
    void Set(float value, bool notify);
    void UpdateHandle();

    Ref<LayoutRect> handle_;
    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    bool dragging_ = false;
    float grabOffset_ = 0;
};

}  // namespace lf
