#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/UiDrawList.h"

namespace lf {

struct Screen;

// The flat overlay of older games, outside any canvas: the object's Transform position
// x, y is a point of the viewport (0..1 each way, origin bottom-left) and its z orders
// the overlay (smaller behind). All of it draws under the canvases.
class OverlayElement : public Component {
public:
    bool catchesTouches = true;

    // Pixels covered on a screen of this size, origin bottom-left.
    virtual glm::vec4 ScreenRect(const Screen& screen) = 0;
    virtual void Populate(const Screen& screen, UiDrawList& out) = 0;

    bool HitTest(glm::vec2 screenPoint);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // The Transform's x, y as a pixel of the screen.
    glm::vec2 ViewportPixel(const Screen& screen) const;
};

}  // namespace lf
