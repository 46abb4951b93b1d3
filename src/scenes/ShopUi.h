#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/gui/TextStyle.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"

// Small builders for the shop and map screens: rects, panels, labels and numbered buttons.
namespace ShopUi {
lf::SceneObject& Rect(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 at, glm::vec2 size);
lf::UiImage& Panel(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, glm::vec4 colour);
lf::UiText& Label(lf::SceneObject& parent, const std::string& name, const std::string& text,
                  int size, glm::vec2 anchor, glm::vec2 at, glm::vec2 box,
                  lf::TextAnchor align = lf::TextAnchor::MiddleCenter,
                  glm::vec4 colour = glm::vec4(1));
// A gun-shop button's face: a coloured face with a caption; the caller adds what it does.
lf::SceneObject& Face(lf::SceneObject& parent, const std::string& name, const std::string& caption,
                      glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec3 rgb,
                      int fontSize = 28);
// A gun-shop button: a coloured face with a caption, acting on `number`.
lf::SceneObject& Button(lf::SceneObject& parent, const std::string& caption, int number,
                        glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec3 rgb,
                        int fontSize = 28);
}  // namespace ShopUi
