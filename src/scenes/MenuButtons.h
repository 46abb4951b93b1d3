#pragma once

#include "platform/core/SceneObject.h"

class ButtonListener;
class ButtonResponder;

// Makes a button face act on `number` of the menu table, with its pressed look.
ButtonResponder& Numbered(lf::SceneObject& button, int number);

// Gives a touch button on a face picture its darker held picture.
void PressedLook(ButtonListener& button);
