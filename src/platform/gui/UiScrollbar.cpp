/*
 * Keeps a value and a handle size, both within 0..1, and turns them into the handle's anchors,
 * which every setter refreshes. Pointer input runs the other way: AlongTrack makes the screen
 * point a distance along the track, Drag makes that a value, and SetValue moves the handle and
 * raises the event.
 */
#include "platform/gui/UiScrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/gui/LayoutRect.h"

namespace lf {

void UiScrollbar::SetValue(float value) {
    Set(value, true);
}
void UiScrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void UiScrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void UiScrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateHandle();
}

void UiScrollbar::SetHandleRect(LayoutRect* handle) {
    handle_ = handle;
    UpdateHandle();
}

int UiScrollbar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool UiScrollbar::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void UiScrollbar::Set(float value, bool notify) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    bool changed = clamped != value_;
    // Stored and shown before the event, so listeners already see the new state.
    value_ = clamped;
    UpdateHandle();
    if (changed && notify) onValueChanged.Raise(value_);
}

void UiScrollbar::UpdateHandle() {
    LayoutRect* handle = handle_.Get();
    if (!handle) return;
    // Only the track left over by the handle is travel: value 0.5 with size 0.2 covers 0.4 to 0.6.
    float start = value_ * (1 - size_);
    if (reversed()) start = 1 - start - size_;
    int a = axis(), other = 1 - a;
    handle->anchorMin[a] = start;
    handle->anchorMax[a] = start + size_;
    handle->anchorMin[other] = 0;
    handle->anchorMax[other] = 1;
}

bool UiScrollbar::AlongTrack(glm::vec2 screenPoint, float& along, float& length) const {
    LayoutRect* handle = handle_.Get();
    if (!handle) return false;
    Transform* track = handle->transform().parent();
    if (!track) return false;
    RectFrame frame = LayoutRect::FrameOf(*track);
    int a = axis();
    glm::vec2 local = frame.ScreenToLocal(screenPoint);
    length = frame.rect[2 + a];
    along = local[a] - frame.rect[a];
    // Counts from the end where value 0 sits, so HandleMiddle and Drag need no case for direction.
    if (reversed()) along = length - along;
    return length > 0;
}

float UiScrollbar::HandleMiddle(float length) const {
    return (value_ * (1 - size_) + size_ * 0.5f) * length;
}

void UiScrollbar::PointerDown(glm::vec2 screenPoint) {
    float along = 0, length = 0;
    if (!AlongTrack(screenPoint, along, length)) return;
    dragging_ = true;
    grabOffset_ = 0;
    float middle = HandleMiddle(length);
    // Inside the handle only the grab point is remembered, so a press alone does not move it.
    if (std::abs(along - middle) <= size_ * length * 0.5f) {
        grabOffset_ = along - middle;
    } else {
        Drag(screenPoint);
    }
}

void UiScrollbar::Drag(glm::vec2 screenPoint) {
    float along = 0, length = 0;
    if (!AlongTrack(screenPoint, along, length)) return;
    if (!dragging_) grabOffset_ = 0;
    float free = (1 - size_) * length;
    if (free <= 0) return;
    float middle = along - grabOffset_;
    // HandleMiddle solved for the value: length 100, size 0.2 and middle 50 give (50 - 10) / 80 =
    // 0.5. Set clamps pulls past either end.
    SetValue((middle - size_ * length * 0.5f) / free);
}

}  // namespace lf
