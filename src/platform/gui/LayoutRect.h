#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/gui/RectFrame.h"

namespace lf {

struct Screen;
class Transform;

// Places a UI object inside its parent's rect. The anchors pick a point or an area of
// the parent rect (0..1 each way); sizeOffset is the size beyond the anchored area and
// anchorOffset moves the pivot away from the anchors' reference point. The scale
// comes from the object's Transform and applies around the pivot, to the children too.
// Rotation is not used: screen UI stays upright.
//
// Nothing is cached: the UI pass resolves each rect once per frame from its parent's,
// and the queries below walk up to the canvas, so a change always shows at once.
class LayoutRect : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchorOffset{0};
    glm::vec2 sizeOffset{100};

    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent rect, `inset` units in from each edge.
    void Stretch(float inset = 0);

    // Edges relative to the anchors' corners, as an editor's left/bottom and right/top.
    glm::vec2 offsetMin() const { return anchorOffset - sizeOffset * pivot; }
    glm::vec2 offsetMax() const { return anchorOffset + sizeOffset * (glm::vec2(1) - pivot); }
    void SetOffsets(glm::vec2 min, glm::vec2 max);

    // Own rect in own units, measured from the pivot (x, y, w, h).
    glm::vec4 rect() const { return Resolve().rect; }
    glm::vec2 size() const {
        glm::vec4 r = rect();
        return {r.z, r.w};
    }
    // Pixel rect on screen, origin bottom-left, through the parents up to the canvas.
    glm::vec4 ScreenRect() const { return Resolve().ScreenRect(); }
    bool ContainsScreenPoint(glm::vec2 screen) const { return RectContains(ScreenRect(), screen); }
    // A screen point in this rect's units, measured from its pivot.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const { return Resolve().ScreenToLocal(screen); }

    // Full placement of this rect (a root canvas fills the screen).
    RectFrame Resolve() const;
    // Placement inside an already resolved parent; the UI pass uses this top-down.
    RectFrame ResolveIn(const RectFrame& parent) const;

    // The frame children of `transform` lay out in: its canvas, its LayoutRect, or the
    // nearest such parent when it has neither; the bare screen at the top.
    static RectFrame FrameOf(const Transform& transform);
    static RectFrame ScreenFrame(const Screen& screen);
};

}  // namespace lf
