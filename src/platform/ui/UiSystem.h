#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/UiDrawList.h"
#include "platform/ui/RectFrame.h"

namespace lf {

class Canvas;
class Component;
class Engine;
class GuiElement;
class UiGraphic;

// Turns the scene's screen UI into the renderer's draw list and answers which piece of it
// a touch lands on. Back to front: the flat overlay by its z, then each active canvas by
// sortingOrder, and within a canvas its graphics in hierarchy order (parents before
// children, siblings in order), only active and enabled ones.
class UiSystem {
public:
    // One drawable piece, where it goes this frame.
    struct Entry {
        UiGraphic* graphic = nullptr;   // on a canvas, or
        GuiElement* element = nullptr;  // on the flat overlay
        RectFrame frame;                // a canvas graphic's rect
    };

    // Replaces the list's contents with this frame's quads, back to front.
    static void Collect(Engine& engine, UiDrawList& out);
    // The topmost graphic under a screen pixel whose raycastTarget is set, or null.
    static Component* Raycast(Engine& engine, glm::vec2 screenPoint);
    // Everything that draws this frame, back to front.
    static std::vector<Entry> Gather(Engine& engine);
    // The active, enabled root canvases in the order they draw.
    static std::vector<Canvas*> CanvasesInOrder(Engine& engine);
};

}  // namespace lf
