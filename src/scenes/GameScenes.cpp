#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/HubCanvas.h"

namespace {
void BuildFirstScene(lf::Engine& engine) { engine.Instantiate(HubCanvas::Prefab()); }
}  // namespace

void RegisterGameScenes(lf::SceneRegistry& scenes) { scenes.Register("FirstScene", BuildFirstScene); }
