#include "platform/gui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GuiElement.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiGraphic.h"

namespace lf {

namespace {

void GatherTree(const GameObject& object, const RectFrame& frame,
                std::vector<UiSystem::Entry>& out) {
    object.ForEachComponent<UiGraphic>([&](UiGraphic& graphic) {
        if (graphic.enabled()) out.push_back({&graphic, nullptr, frame});
    });
    for (Transform* child : object.transform().children()) {
        const GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy() || childObject.destroyPending()) continue;
        const RectTransform* rect = childObject.GetComponent<RectTransform>();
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
void UiSystem::Add(GuiElement& element) {
    overlay_.push_back(&element);
}
void UiSystem::Remove(GuiElement& element) {
    std::erase(overlay_, &element);
}

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas() && !canvas->gameObject().destroyPending()) out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
    std::vector<Canvas*> canvases;
    SortedCanvases(canvases);
    return canvases;
}

const std::vector<UiSystem::Entry>& UiSystem::Gather() {
    entries_.clear();
    sortedOverlay_.clear();
    for (GuiElement* element : overlay_)
        if (!element->gameObject().destroyPending()) sortedOverlay_.push_back(element);
    std::stable_sort(sortedOverlay_.begin(), sortedOverlay_.end(),
                     [](GuiElement* a, GuiElement* b) {
                         return a->transform().position().z < b->transform().position().z;
                     });
    for (GuiElement* element : sortedOverlay_) entries_.push_back({nullptr, element, {}});

    SortedCanvases(sortedCanvases_);
    for (Canvas* canvas : sortedCanvases_)
        GatherTree(canvas->gameObject(), canvas->frame(), entries_);
    return entries_;
}

void UiSystem::Collect(UiDrawList& out) {
    out.Clear();
    const Screen& screen = engine().screen();
    for (const Entry& entry : Gather()) {
        if (entry.graphic)
            entry.graphic->Populate(entry.frame, out);
        else
            entry.element->Populate(screen, out);
    }
}

Component* UiSystem::Raycast(glm::vec2 screenPoint) {
    const std::vector<Entry>& entries = Gather();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->graphic) {
            if (it->graphic->raycastTarget && RectContains(it->frame.ScreenRect(), screenPoint))
                return it->graphic;
        } else if (it->element->raycastTarget && it->element->HitTest(screenPoint)) {
            return it->element;
        }
    }
    return nullptr;
}

}  // namespace lf
