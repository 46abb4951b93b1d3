#pragma once

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/render/Image.h"

class ButtonListener;
class ButtonResponder;

// Makes a button face act on `number` of the menu table, with its pressed look.
ButtonResponder& Numbered(lf::SceneObject& button, int number);

// Gives a touch button on a face picture its darker held picture.
void PressedLook(ButtonListener& button);

// The held picture of a button face: the same picture a shade darker.
std::shared_ptr<const lf::Image> PressedFace(const std::shared_ptr<const lf::Image>& face);
