/*
 * Builds one back-to-front list of drawable pieces and uses it both for drawing and for touches,
 * so the two agree on what lies on top. Gather rebuilds the list on each call from the registered
 * canvases and overlay elements; Collect walks it forwards to add quads, CastRay backwards to find
 * the first hit. The registered pointers are not owned, so a canvas or element must be removed
 * before it dies.
 */
#include "platform/gui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/OverlayElement.h"
#include "platform/gui/UiGraphic.h"

namespace lf {

namespace {

// Stable, in place and without the heap std::stable_sort would take: the lists are a
// handful of canvases and overlay elements, sorted every frame.
template <typename T, typename Before>
void InsertionSort(std::vector<T>& items, Before before) {
    // Swaps only when `before` holds strictly, so items with equal keys keep the order they were
    // added in.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
}

void GatherTree(const SceneObject& object, const RectFrame& frame,
                std::vector<UiSystem::Entry>& out) {
    // The object's own graphics go in before its children's, which puts children on top and lets
    // them take touches first.
    object.ForEachComponent<UiGraphic>([&](UiGraphic& graphic) {
        if (graphic.enabled()) out.push_back({&graphic, nullptr, frame});
    });
    for (Transform* child : object.transform().children()) {
        const SceneObject& childObject = child->object();
        if (!childObject.activeInScene() || childObject.destroyPending()) continue;
        const LayoutRect* rect = childObject.Find<LayoutRect>();
        // A child without a LayoutRect passes its parent's frame on unchanged, so plain grouping
        // objects do not disturb the layout below them.
        GatherTree(childObject, rect ? rect->ResolveIn(frame) : frame, out);
    }
}

}  // namespace

void UiSystem::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
}
void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}
void UiSystem::Add(OverlayElement& element) {
    overlay_.push_back(&element);
}
void UiSystem::Remove(OverlayElement& element) {
    std::erase(overlay_, &element);
}

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    // Other canvases get no walk of their own; one nested under a root is reached by that root's
    // tree walk, and listing it here too would draw it twice.
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas() && !canvas->object().destroyPending()) out.push_back(canvas);
    InsertionSort(
        out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
    std::vector<Canvas*> canvases;
    SortedCanvases(canvases);
    return canvases;
}

const std::vector<UiSystem::Entry>& UiSystem::Gather() {
    entries_.clear();
    sortedOverlay_.clear();
    for (OverlayElement* element : overlay_)
        if (!element->object().destroyPending()) sortedOverlay_.push_back(element);
    InsertionSort(sortedOverlay_, [](const OverlayElement* a, const OverlayElement* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    // Overlay elements go in first, so they lie beneath every canvas whatever their z.
    for (OverlayElement* element : sortedOverlay_) entries_.push_back({nullptr, element, {}});

    SortedCanvases(sortedCanvases_);
    for (Canvas* canvas : sortedCanvases_) GatherTree(canvas->object(), canvas->frame(), entries_);
    return entries_;
}

void UiSystem::Collect(UiDrawList& out) {
    out.Clear();
    const Screen& screen = engine().screen();
    // This loops over entries_ itself, so a Populate must not lead back into Gather, which clears
    // that list.
    for (const Entry& entry : Gather()) {
        if (entry.graphic)
            entry.graphic->Populate(entry.frame, out);
        else
            entry.element->Populate(screen, out);
    }
}

Component* UiSystem::CastRay(glm::vec2 screenPoint) {
    const std::vector<Entry>& entries = Gather();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->graphic) {
            if (it->graphic->catchesTouches && RectContains(it->frame.ScreenRect(), screenPoint))
                return it->graphic;
        } else if (it->element->catchesTouches && it->element->HitTest(screenPoint)) {
            return it->element;
        }
    }
    return nullptr;
}

}  // namespace lf
