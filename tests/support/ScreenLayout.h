#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "platform/render/UiDrawList.h"

// Where the screen UI of a running scene lands, for checks that pieces stay on screen and
// clear of each other. Rects are screen pixels (x, y, w, h), origin bottom-left.
namespace screen_layout {

// A window the game must hold at, with a name for test output.
struct Window {
    const char* name;
    int width, height;
};
inline void PrintTo(const Window& w, std::ostream* os) {
    *os << w.width << "x" << w.height;
}
inline const Window kWindows[] = {{"Desktop1280x720", 1280, 720},
                                  {"PhoneSideways2400x1080", 2400, 1080},
                                  {"Tall600x1000", 600, 1000},
                                  {"Wide1800x500", 1800, 500}};

// The first object called `name` under `under` (depth first, hidden ones too).
inline lf::SceneObject* FindUnder(lf::Transform& under, std::string_view name) {
    for (lf::Transform* child : under.children()) {
        if (child->object().name == name) return &child->object();
        if (lf::SceneObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}
// The first object called `name` in the whole scene, hidden ones too.
inline lf::SceneObject* Find(lf::Engine& engine, std::string_view name) {
    for (lf::SceneObject* root : engine.RootObjects()) {
        if (root->name == name) return root;
        if (lf::SceneObject* found = FindUnder(root->transform(), name)) return found;
    }
    return nullptr;
}
// `path` is "a/b/c": each name searched under the one before it.
inline lf::SceneObject* FindPath(lf::Engine& engine, std::string_view path) {
    std::size_t slash = path.find('/');
    lf::SceneObject* at = Find(engine, path.substr(0, slash));
    while (at && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        at = FindUnder(at->transform(), path.substr(0, slash));
    }
    return at;
}

inline glm::vec4 RectOf(lf::Engine& engine, std::string_view path) {
    lf::SceneObject* o = FindPath(engine, path);
    if (!o || !o->Find<lf::LayoutRect>()) return glm::vec4(-1e6f);
    return o->Find<lf::LayoutRect>()->ScreenRect();
}

// Lays the UI out as a drawn frame does, so texts know the size of their rendered block.
inline void LayOut(lf::Engine& engine) {
    lf::UiDrawList list;
    engine.Get<lf::UiSystem>().Collect(list);
}

// The rendered block of a text, placed in its rect as it is drawn (after LayOut).
inline glm::vec4 TextBlockOf(lf::Engine& engine, std::string_view path) {
    lf::SceneObject* o = FindPath(engine, path);
    auto* text = o ? o->Find<lf::UiText>() : nullptr;
    if (!text) return glm::vec4(-1e6f);
    glm::vec4 r = o->Find<lf::LayoutRect>()->ScreenRect();
    glm::vec2 size = text->block().size();
    float share = lf::AlignmentShare(lf::HorizontalOf(text->alignment));
    float up = 1 - 0.5f * static_cast<float>(lf::VerticalOf(text->alignment));
    return {r.x + (r.z - size.x) * share, r.y + (r.w - size.y) * up, size.x, size.y};
}

inline bool Inside(glm::vec4 r, const lf::Engine& engine, float slack = 0.5f) {
    const lf::Screen& s = engine.screen();
    return r.x >= -slack && r.y >= -slack && r.x + r.z <= static_cast<float>(s.width) + slack &&
           r.y + r.w <= static_cast<float>(s.height) + slack;
}
// `inner` lies within `outer`.
inline bool Within(glm::vec4 inner, glm::vec4 outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.z <= outer.x + outer.z + slack &&
           inner.y + inner.w <= outer.y + outer.w + slack;
}
inline bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}
inline std::string Show(glm::vec4 r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," +
           std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.z)) +
           "x" + std::to_string(static_cast<int>(r.w)) + ")";
}

}  // namespace screen_layout
