#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/gui/TextStyle.h"
#include "platform/render/Image.h"

namespace lf {
class Canvas;
class UiText;
}  // namespace lf

// The look of the game's menus: rounded panels and buttons drawn in code, labels, and
// the rects they sit in. Design units of a 1280x720 canvas.
namespace UiKit {

using Picture = std::shared_ptr<const lf::Image>;

// A rounded rectangle with a vertical gradient and an edge line, `w` x `h` pixels.
Picture RoundedRect(int w, int h, int radius, glm::vec4 top, glm::vec4 bottom, glm::vec4 edge,
                    int edgeWidth);
// A square picture of `size` pixels whose colour at each pixel comes from `colour(dx, dy, r)`:
// the pixel's offset from the centre, -1..1 each way, and its distance from the centre.
Picture RoundPicture(int size, const std::function<glm::vec4(float dx, float dy, float r)>& colour);
// A thin white ring filling its square: a radial-filled image along it reads as a dial.
Picture DialRing();
// The face of a button in `colour`; `pressed` is the darker face shown while it is held.
Picture ButtonFace(glm::vec3 colour, bool pressed, glm::vec2 size);

// Makes `o` a screen canvas laid out in 1280x720 design units. The whole design rect stays on
// screen whatever the window's shape: a tall or a wide window gets room around it, never
// a layout cut at its edges.
lf::Canvas& ScreenCanvas(lf::SceneObject& o);

lf::SceneObject& Element(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 at, glm::vec2 size);
// An element filling its parent.
lf::SceneObject& Fill(lf::SceneObject& parent, const std::string& name);
lf::UiText& Label(lf::SceneObject& parent, const std::string& name, const std::string& text,
                  int size, glm::vec2 at, glm::vec2 box, glm::vec4 colour,
                  lf::TextAnchor align = lf::TextAnchor::MiddleCenter);
// A full-screen dim backdrop.
lf::SceneObject& Dim(lf::SceneObject& parent, const std::string& name);
// A card centred at `at` with a title along its top; content goes in as children.
lf::SceneObject& Card(lf::SceneObject& parent, const std::string& name, glm::vec2 at,
                      glm::vec2 size, const std::string& title);
// A button face with its label; the caller adds the behaviour that makes it act.
lf::SceneObject& Button(lf::SceneObject& parent, const std::string& name, const std::string& label,
                        glm::vec2 at, glm::vec2 size, glm::vec3 colour,
                        glm::vec2 anchor = {0.5f, 0.5f});

}  // namespace UiKit
