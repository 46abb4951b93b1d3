#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/gui/RectFrame.h"
#include "platform/render/UiDrawList.h"

namespace lf {

// Anything on a canvas that draws into its object's rect. The UI pass hands each active,
// enabled graphic its resolved rect, in hierarchy order, and the graphic adds its quads.
class UiGraphic : public Component {
public:
    glm::vec4 color{1};
    // Whether a touch on it stops here (see UiSystem::CastRay).
    bool catchesTouches = true;

    virtual void Populate(const RectFrame& frame, UiDrawList& out) = 0;
};

}  // namespace lf
