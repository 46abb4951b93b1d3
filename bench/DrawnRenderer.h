#pragma once

#include <memory>

#include "platform/render/GlRenderer.h"

// The renderer the drawn-frame benchmarks measure: a window on the display when there is one
// (Xvfb), else SDL's offscreen driver, a hidden window; vsync off, so a frame costs what it
// draws, and the game's UI collected into it as the game's own window does.
lf::Result<std::unique_ptr<lf::GlRenderer>> MakeDrawnRenderer(bool hiddenWindow = false);
