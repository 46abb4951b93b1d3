#pragma once

#include "platform/core/GameObject.h"

class Monitor;

// The pieces of the overlay canvas, each filling the hub's references to its objects.
namespace HubParts {
void MainMenuButtons(lf::GameObject& root, Monitor& hub);
void GameplayInterface(lf::GameObject& root, Monitor& hub);
void PausePanel(lf::GameObject& root, Monitor& hub);
void ResultPanels(lf::GameObject& root, Monitor& hub);
void SettingsPanel(lf::GameObject& root);
void Dialogs(lf::GameObject& root, Monitor& hub);
void LoadingAndDoors(lf::GameObject& root, Monitor& hub);
}  // namespace HubParts
