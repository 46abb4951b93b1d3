/*
 * Drawing and touch testing both start from one flat list, rebuilt from the scene on each call, so
 * they agree on what lies on top. Gather puts the overlay elements in first, then walks each root
 * canvas downwards, resolving every rect inside its parent's frame on the way. Collect plays the
 * list forwards into the draw list; Raycast reads it backwards and stops at the first hit.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGraphic.h"

namespace lf {

namespace {

// Skipping an inactive child drops its whole subtree, while a disabled graphic drops only itself.
// The object passed in is not tested, so the caller chooses a valid root.
void GatherTree(const GameObject& object, const RectFrame& frame,
                std::vector<UiSystem::Entry>& out) {
    for (UiGraphic* graphic : object.GetComponents<UiGraphic>())
        if (graphic->enabled()) out.push_back({graphic, nullptr, frame});
    for (Transform* child : object.transform().children()) {
        const GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy() || childObject.destroyPending()) continue;
        const RectTransform* rect = childObject.GetComponent<RectTransform>();
        // A child without a RectTransform hands its parent's frame on unchanged, so rects below it
        // still resolve.
        GatherTree(childObject, rect ? rect->ResolveIn(frame) : frame, out);
    }
}

}  // namespace

std::vector<Canvas*> UiSystem::CanvasesInOrder(Engine& engine) {
    std::vector<Canvas*> canvases;
    // Nested canvases are left out here: the walk from their root reaches their graphics, and a
    // second entry would draw them twice.
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

std::vector<UiSystem::Entry> UiSystem::Gather(Engine& engine) {
    std::vector<Entry> entries;

    std::vector<GuiElement*> overlay;
    for (GuiElement* element : engine.FindObjectsOfType<GuiElement>())
        if (element->enabled()) overlay.push_back(element);
    std::stable_sort(overlay.begin(), overlay.end(), [](GuiElement* a, GuiElement* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    for (GuiElement* element : overlay) entries.push_back({nullptr, element, {}});

    for (Canvas* canvas : CanvasesInOrder(engine))
        GatherTree(canvas->gameObject(), canvas->frame(), entries);
    return entries;
}

void UiSystem::Collect(Engine& engine, UiDrawList& out) {
    out.Clear();
    const Screen& screen = engine.screen();
    for (const Entry& entry : Gather(engine)) {
        if (entry.graphic)
            entry.graphic->Populate(entry.frame, out);
        else
            entry.element->Populate(screen, out);
    }
}

Component* UiSystem::Raycast(Engine& engine, glm::vec2 screenPoint) {
    std::vector<Entry> entries = Gather(engine);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->graphic) {
            // A graphic that is no raycast target lets the point through to whatever lies beneath
            // it.
            if (it->graphic->raycastTarget && RectContains(it->frame.ScreenRect(), screenPoint))
                return it->graphic;
        } else if (it->element->raycastTarget && it->element->HitTest(screenPoint)) {
            return it->element;
        }
    }
    return nullptr;
}

}  // namespace lf
