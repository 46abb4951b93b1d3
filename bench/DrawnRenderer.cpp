/*
 * Tries a window with the default video driver, then a hidden offscreen one; if both fail, the
 * caller gets the second attempt's error.
 */
#include "DrawnRenderer.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiSystem.h"

lf::Result<std::unique_ptr<lf::GlRenderer>> MakeDrawnRenderer(bool hiddenWindow) {
    lf::WindowOptions window;
    window.vsync = false;
    window.hidden = hiddenWindow;
    auto made = lf::GlRenderer::Create(window);
    if (!made) {
        window.videoDriver = "offscreen";
        window.hidden = true;
        made = lf::GlRenderer::Create(window);
    }
    // One place attaches the UI, whichever attempt succeeded.
    if (made) {
        (*made)->SetUiSource(
            [](lf::Engine& e, lf::UiDrawList& list) { e.Get<lf::UiSystem>().Collect(list); });
    }
    return made;
}
