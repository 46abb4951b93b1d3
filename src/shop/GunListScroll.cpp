/*
 * Moves a column of tiles in step with a scroll bar. FrameStep turns mouse input into a bar value,
 * and LateFrameStep turns that value into the column's offset and switches tiles on or off.
 */
#include "shop/GunListScroll.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

void GunListScroll::FrameStep() {
    lf::UiScrollbar* bar = scrollBar.Get();
    auto* window = Find<lf::LayoutRect>();
    if (!bar || !window) return;
    lf::Input& input = engine().Get<lf::Input>();
    glm::vec2 pointer = input.mousePosition();
    auto* track = bar->object().Find<lf::LayoutRect>();
    if (input.GetMouseButtonDown(0) && track && track->ContainsScreenPoint(pointer)) {
        bar->PointerDown(pointer);
        dragging_ = true;
    } else if (dragging_ && input.GetMouseButton(0)) {
        bar->Drag(pointer);
    } else if (dragging_) {
        bar->PointerUp();
        dragging_ = false;
    }
    float wheel = input.mouseScrollDelta().y;
    if (wheel != 0 && window->ContainsScreenPoint(pointer)) {
        // One wheel unit moves the list by one tile: with 7 tiles and 5 visible, the value changes
        // by 1/2. The minimum of 1 prevents a division by zero.
        int hidden = std::max(1, content ? content->transform().childCount() - visibleTiles : 1);
        bar->SetValue(std::clamp(bar->value() + wheel / static_cast<float>(hidden), 0.0f, 1.0f));
    }
}

// Placed after every FrameStep, so a value the shop set this frame shows in this frame.
void GunListScroll::LateFrameStep() {
    lf::LayoutRect* column = content.Get();
    lf::UiScrollbar* bar = scrollBar.Get();
    if (!column || !bar) return;
    int tiles = column->transform().childCount();
    int hidden = std::max(0, tiles - visibleTiles);
    float offset =
        (1 - std::clamp(bar->value(), 0.0f, 1.0f)) * static_cast<float>(hidden) * tileHeight;
    column->anchorOffset.y = offset;
    for (int i = 0; i < tiles; ++i) {
        float top = static_cast<float>(i) * tileHeight - offset;  // below the window's top edge
        // A tile may stick out by just under half its height before it is hidden: at height 100, a
        // top of -40 still shows and -50 does not.
        bool inside = top > -tileHeight * 0.5f &&
                      top + tileHeight < (static_cast<float>(visibleTiles) + 0.5f) * tileHeight;
        column->transform().GetChild(i)->object().SetActiveFlag(inside);
    }
}
