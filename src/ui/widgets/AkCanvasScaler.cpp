/*
 * Records where the direct children that have a LayoutRect were authored, then lays them out for
 * the current screen. SetUp takes the record once and does the first fit; FrameStep fits again
 * when the screen size differs from fittedTo_, which Fit itself updates. Fit makes two passes: the
 * first scales from the record and gathers the extremes, the second shifts by the gaps those
 * extremes give.
 */
#include "ui/widgets/AkCanvasScaler.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void AkCanvasScaler::SetUp() {
    for (lf::Transform* child : transform().children())
        if (auto* rect = child->object().Find<lf::LayoutRect>())
            authored_.push_back({rect, rect->anchorOffset, child->localScale()});
    const lf::Screen& s = engine().screen();
    Fit({s.width, s.height});
}

void AkCanvasScaler::FrameStep() {
    const lf::Screen& s = engine().screen();
    if (glm::ivec2(s.width, s.height) != fittedTo_) Fit({s.width, s.height});
}

void AkCanvasScaler::Fit(glm::vec2 screen) {
    fittedTo_ = glm::ivec2(screen);
    float W = screen.x, H = screen.y, RW = referenceResolution.x, RH = referenceResolution.y;
    oldHighest = oldLowest = newHighest = newLowest = topVar = bottomVar = 0;
    wmult = W / RW;
    hmult = H / RH;
    // Matching one axis uses a single factor for both, so children keep their shape; Stretch
    // leaves the two factors apart.
    if (UI_SCALE_MODE == UiScaleMode::MatchWidth) hmult = usedmult = wmult;
    if (UI_SCALE_MODE == UiScaleMode::MatchHeight) wmult = usedmult = hmult;
    // Along the matched axis: y when the width is matched, x when the height is.
    int axis = UI_SCALE_MODE == UiScaleMode::MatchHeight ? 0 : 1;
    bool edges = UI_SCALE_MODE != UiScaleMode::Stretch;
    for (Authored& a : authored_) {
        lf::LayoutRect* rect = a.rect.Get();
        if (!rect) continue;
        glm::vec2 size = rect->sizeOffset * glm::vec2(a.scale);
        // Inactive children are still placed and scaled, but do not widen the extremes.
        bool counts = edges && rect->object().activeFlag();
        if (counts) {
            oldHighest = std::max(oldHighest, a.position[axis] + size[axis] / 2);
            oldLowest = std::min(oldLowest, a.position[axis] - size[axis] / 2);
        }
        // Starting from the authored values keeps repeated fits from compounding.
        rect->anchorOffset = {a.position.x * wmult, a.position.y * hmult};
        rect->transform().SetLocalScale({a.scale.x * wmult, a.scale.y * hmult, a.scale.z});
        if (counts) {
            float at = rect->anchorOffset[axis];
            newHighest = std::max(newHighest, at + size[axis] * usedmult / 2);
            newLowest = std::min(newLowest, at - size[axis] * usedmult / 2);
        }
    }
    if (!edges) return;
    float reference = axis == 1 ? RH : RW, actual = axis == 1 ? H : W;
    highGapPercent = oldHighest / (reference / 2);
    lowGapPercent = -oldLowest / (reference / 2);
    // With a 720 high reference, a 960 high screen and a width factor of 1, an authored top of 330
    // gives 330 / 360 = 0.917, so the top belongs at 440 and topVar is 110.
    topVar = actual * highGapPercent / 2 - newHighest;
    bottomVar = -actual * lowGapPercent / 2 - newLowest;
    for (Authored& a : authored_) {
        lf::LayoutRect* rect = a.rect.Get();
        if (!rect) continue;
        // Each side moves towards its own edge, whichever axis is matched (adding both
        // shifts to every child would cancel them out on a symmetric panel).
        float& at = rect->anchorOffset[axis];
        if (at > 0) at += topVar;
        if (at < 0) at += bottomVar;
    }
}
