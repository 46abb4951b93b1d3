#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Module.h"
#include "platform/core/Result.h"
#include "platform/render/Image.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UiDrawList.h"

namespace lf {

class Engine;

// Draws a frame: every enabled camera in depth order, then the screen UI over them.
// This base draws nothing; GlRenderer draws with OpenGL. The scene-wide look, the UI source
// and the list of what can be drawn (cameras, lights, mesh renderers) live here, so game
// code and headless runs have them whether or not anything is drawn.
//
// A module: it draws last in the frame (order kOrder). Its quiet default draws nothing.
class Renderer : public Module {
public:
    using UiSource = std::function<void(Engine&, UiDrawList&)>;
    static constexpr int kOrder = 900;
    static std::unique_ptr<Renderer> CreateDefault() { return std::make_unique<Renderer>(); }
    int order() const override { return kOrder; }
    void OnRender() override { Render(engine()); }

    // Once a frame, last.
    virtual void Render(Engine& /*engine*/) {}
    // Whether frames reach a screen or a picture; this base draws nothing.
    virtual bool draws() const { return false; }

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    // Asked once a frame, after the 3D view, for the quads to draw over it.
    void SetUiSource(UiSource source) { uiSource_ = std::move(source); }

    // Makes up to `most` of the shading programs a frame may need ready now, so that no
    // later frame waits for the driver to build one (a scene's first frame otherwise would).
    // Returns how many it tried to build: 0 once every program is ready (or failed for good);
    // this base builds none. A few a frame keep each frame short.
    static constexpr int kEveryShader = 1 << 30;
    virtual int PrepareShaders(int most = kEveryShader) {
        (void)most;
        return 0;
    }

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
