#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Module.h"
#include "platform/gui/RectFrame.h"
#include "platform/render/UiDrawList.h"

namespace lf {

class Canvas;
class Component;
class OverlayElement;
class UiGraphic;

// Turns the scene's screen UI into the renderer's draw list and answers which piece of it
// a touch lands on. Back to front: the flat overlay by its z, then each active canvas by
// sortingOrder, and within a canvas its graphics in hierarchy order (parents before
// children, siblings in order), only active and enabled ones.
//
// A module with no frame work of its own: canvases and overlay elements join it while
// they are enabled on active objects, so nothing searches the scene, with or without a
// renderer.
class UiSystem : public Module {
public:
    static constexpr int kOrder = 800;
    static std::unique_ptr<UiSystem> CreateDefault() { return std::make_unique<UiSystem>(); }
    int order() const override { return kOrder; }

    // One drawable piece, where it goes this frame.
    struct Entry {
        UiGraphic* graphic = nullptr;       // on a canvas, or
        OverlayElement* element = nullptr;  // on the flat overlay
        RectFrame frame;                    // a canvas graphic's rect
    };

    // Replaces the list's contents with this frame's quads, back to front.
    void Collect(UiDrawList& out);
    // The topmost graphic under a screen pixel whose catchesTouches is set, or null.
    Component* CastRay(glm::vec2 screenPoint);
    // Everything that draws this frame, back to front. Valid until the next call.
    const std::vector<Entry>& Gather();
    // The active, enabled root canvases in the order they draw.
    std::vector<Canvas*> CanvasesInOrder() const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(OverlayElement& element);
    void Remove(OverlayElement& element);

private:
    void SortedCanvases(std::vector<Canvas*>& out) const;

    std::vector<Canvas*> canvases_;
    std::vector<OverlayElement*> overlay_;
    // Reused every frame, so gathering does not allocate once warm.
    std::vector<Entry> entries_;
    std::vector<Canvas*> sortedCanvases_;
    std::vector<OverlayElement*> sortedOverlay_;
};

}  // namespace lf
