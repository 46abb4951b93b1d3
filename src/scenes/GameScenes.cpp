#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/HubCanvas.h"
#include "scenes/LevelScene.h"
#include "scenes/SoundPlayers.h"
#include "scenes/PurchaseTemplates.h"
#include "scenes/TitleScreen.h"

namespace {
void BuildFirstScene(lf::Engine& engine) {
    engine.Instantiate(HubCanvas::Prefab());
    engine.Instantiate(SoundPlayers::Music());
    engine.Instantiate(SoundPlayers::InterfaceSounds());
    engine.Instantiate(PurchaseTemplates::Bridge());
    engine.Instantiate(PurchaseTemplates::Manager());
    BuildTitleScreen(engine);
}
}  // namespace

void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content) {
    scenes.Register("FirstScene", BuildFirstScene);
    for (int n = 1; n <= LevelTable::kLevelCount; ++n) {
        LevelRow row = content.levels.Row(n);
        EnemyTable kinds = content.enemies;
        scenes.Register("Level_" + std::to_string(n),
                        [row, kinds](lf::Engine& e) { BuildLevelScene(e, row, kinds); });
    }
}
