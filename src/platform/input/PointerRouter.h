#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Module.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace lf {

class Engine;

// Sends the pointer's press, drag and release to the behaviours of the object whose
// collider is under it, as seen by the main camera. The object pressed keeps the drag
// and the release, wherever the pointer goes. A finger counts as the pointer when the
// mouse is idle, so a touch screen presses objects too.
//
// A module that runs right after input is read (order kOrder).
class PointerRouter : public Module {
public:
    static constexpr int kOrder = 110;
    static std::unique_ptr<PointerRouter> CreateDefault() {
        return std::make_unique<PointerRouter>();
    }
    int order() const override { return kOrder; }
    void OnFrameBegin() override { Route(engine()); }

    void Route(Engine& engine);
    // Where the pointer routed this frame is: the mouse while it is pressed, else the first
    // finger, so a drag reads the same pointer that pressed the object.
    glm::vec2 position() const { return position_; }

private:
    Ref<SceneObject> pressed_;
    glm::vec2 position_{0};
};

}  // namespace lf
