/*
 * Layers small builders on one another: a rect comes from UiKit, panels and labels add an image or
 * text to a rect, and a face combines an image with a shade and a caption. A numbered button is a
 * face plus the responder that holds its number. Each returns what it built, so callers can adjust
 * it further.
 */
#include "scenes/ShopUi.h"

#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "scenes/UiKit.h"
#include "ui/menus/NewButtonResponder.h"

namespace ShopUi {

lf::SceneObject& Rect(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 at, glm::vec2 size) {
    return UiKit::Element(parent, name, anchor, at, size);
}

lf::UiImage& Panel(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, glm::vec4 colour) {
    auto& image = Rect(parent, name, anchor, at, size).Add<lf::UiImage>();
    image.color = colour;
    // Decoration must not take a press meant for the face under it.
    image.catchesTouches = false;
    return image;
}

lf::UiText& Label(lf::SceneObject& parent, const std::string& name, const std::string& text,
                  int size, glm::vec2 anchor, glm::vec2 at, glm::vec2 box, lf::TextAnchor align,
                  glm::vec4 colour) {
    auto& label = Rect(parent, name, anchor, at, box).Add<lf::UiText>();
    label.text = text;
    label.fontSize = size;
    label.fontStyle = lf::FontStyle::Bold;
    label.alignment = align;
    label.color = colour;
    label.catchesTouches = false;
    return label;
}

lf::SceneObject& Face(lf::SceneObject& parent, const std::string& name, const std::string& caption,
                      glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec3 rgb, int fontSize) {
    lf::SceneObject& o = Rect(parent, name, anchor, at, size);
    // Unlike the shade and caption, this image keeps its default touch setting.
    auto& face = o.Add<lf::UiImage>();
    face.color = {rgb, 1};
    // Darkens the bottom 24% of the face: at a height of 100 the strip is 24 high and centred 12
    // above the lower edge.
    Panel(o, "Shade", {0.5f, 0}, {0, size.y * 0.12f}, {size.x, size.y * 0.24f}, {0, 0, 0, 0.18f});
    Label(o, "Caption", caption, fontSize, {0.5f, 0.5f}, {0, 0}, size);
    return o;
}

lf::SceneObject& Button(lf::SceneObject& parent, const std::string& caption, int number,
                        glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec3 rgb,
                        int fontSize) {
    lf::SceneObject& o =
        Face(parent, "Button_" + std::to_string(number), caption, anchor, at, size, rgb, fontSize);
    auto& button = o.Add<NewButtonResponder>();
    button.buttonNumber = number;
    return o;
}

}  // namespace ShopUi
