#pragma once

namespace lf {

class Engine;

// Placeholder until the rendering module lands.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the scene's cameras, then the screen UI over them.
    virtual void Render(Engine& /*engine*/) {}
};

}  // namespace lf
