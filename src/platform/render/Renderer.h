#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Result.h"
#include "platform/render/Image.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UiDrawList.h"

namespace lf {

class Engine;

// Draws a frame: every enabled camera in depth order, then the screen UI over them.
// This base draws nothing; GlRenderer draws with OpenGL. The scene-wide look and the
// UI source live here so game code can set them without knowing how drawing is done.
class Renderer {
public:
    using UiSource = std::function<void(Engine&, UiDrawList&)>;

    virtual ~Renderer() = default;
    // The engine calls this once a frame, last.
    virtual void Render(Engine& /*engine*/) {}

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    // Asked once a frame, after the 3D view, for the quads to draw over it.
    void SetUiSource(UiSource source) { uiSource_ = std::move(source); }

    // The last rendered frame, rows from the top; empty when none was kept.
    virtual Image ReadPixels() { return {}; }
    // Saves the frame ReadPixels gives as a PNG.
    virtual Status SaveScreenshot(const std::string& path);

    RenderList& renderList() { return renderList_; }

protected:
    RenderSettings settings_;
    UiSource uiSource_;
    RenderList renderList_;
};

}  // namespace lf
