#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/HubCanvas.h"
#include "scenes/LevelScene.h"

namespace {
void BuildFirstScene(lf::Engine& engine) { engine.Instantiate(HubCanvas::Prefab()); }
}  // namespace

void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content) {
    scenes.Register("FirstScene", BuildFirstScene);
    for (int n = 1; n <= LevelTable::kLevelCount; ++n) {
        LevelRow row = content.levels.Row(n);
        scenes.Register("Level_" + std::to_string(n), [row](lf::Engine& e) { BuildLevelScene(e, row); });
    }
}
