#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/AreaScene.h"
#include "scenes/GunShopScene.h"
#include "scenes/LevelScene.h"
#include "scenes/MenuScenes.h"

void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content) {
    PromoConfig promo = content.promo;
    scenes.Register("FirstScene", [promo](lf::Engine& e) { BuildMainMenuScene(e, promo); });
    scenes.Register("HelpScene", BuildHelpScene);
    scenes.Register("Menu", [promo](lf::Engine& e) { BuildMenuScene(e, promo); });
    scenes.Register("Shop", BuildCashShopScene);
    GunTable guns = content.guns;
    scenes.Register("GunSelection", [guns](lf::Engine& e) { BuildGunShopScene(e, guns); });
    scenes.Register("AreaScene", BuildAreaScene);
    for (int n = 1; n <= LevelTable::kLevelCount; ++n) {
        LevelRow row = content.levels.Row(n);
        EnemyTable kinds = content.enemies;
        scenes.Register("Level_" + std::to_string(n),
                        [row, kinds](lf::Engine& e) { BuildLevelScene(e, row, kinds); });
    }
}
