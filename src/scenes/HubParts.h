#pragma once

#include "platform/core/SceneObject.h"

class Monitor;

// The pieces of the overlay canvas, each filling the hub's references to its objects.
namespace HubParts {
void MainMenuButtons(lf::SceneObject& root, Monitor& hub);
void GameplayInterface(lf::SceneObject& root, Monitor& hub);
void PausePanel(lf::SceneObject& root, Monitor& hub);
void ResultPanels(lf::SceneObject& root, Monitor& hub);
void SettingsPanel(lf::SceneObject& root);
void Dialogs(lf::SceneObject& root, Monitor& hub);
void LoadingAndDoors(lf::SceneObject& root, Monitor& hub);
}  // namespace HubParts
