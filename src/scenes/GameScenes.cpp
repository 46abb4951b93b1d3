#include "scenes/GameScenes.h"

#include <string>
#include <utility>

#include "content/SoundBank.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "scenes/AfterFirstFrame.h"
#include "scenes/AreaScene.h"
#include "scenes/GunShopScene.h"
#include "scenes/LevelScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/ShowroomScene.h"
#include "ui/menus/ShowroomButton.h"

namespace {

// The look (sky, fog, ambient light) belongs to the scene that sets it: every scene starts
// from the default look, so the gun shop's dark showroom never follows the player out.
lf::SceneRegistry::Builder WithItsOwnLook(lf::SceneRegistry::Builder build) {
    return [build = std::move(build)](lf::Engine& engine) {
        engine.Get<lf::Renderer>().settings() = lf::RenderSettings{};
        build(engine);
    };
}

// The launch starts what later scenes would otherwise stop to make, where a player would
// notice the wait: the music where it can be heard, the shop's and the map's pictures where
// they are drawn, in the order a player meets them (one thread makes them one at a time).
// It starts once the first frame is out, which would otherwise share the cores with it.
void StartMakingAhead(lf::Engine& engine) {
    const bool music = engine.Get<lf::Audio>().deviceOpen();
    const bool pictures = engine.Get<lf::Renderer>().draws();
    if (!music && !pictures) return;
    engine.CreateObject("MakingAhead").Add<AfterFirstFrame>().then = [music, pictures] {
        if (music) SoundBank::StartComposingMenuTheme();
        if (pictures) {
            StartPaintingGunShop();
            StartPaintingAreaScene();
        }
        if (music) SoundBank::StartComposingGameTheme();
    };
}

}  // namespace

void RegisterGameScenes(lf::SceneRegistry& scenes, const GameContent& content) {
    auto add = [&scenes](std::string name, lf::SceneRegistry::Builder build) {
        scenes.Register(std::move(name), WithItsOwnLook(std::move(build)));
    };
    PromoConfig promo = content.promo;
    add("FirstScene", [promo](lf::Engine& e) {
        StartMakingAhead(e);
        BuildMainMenuScene(e, promo);
    });
    add("HelpScene", BuildHelpScene);
    add("Menu", [promo](lf::Engine& e) { BuildMenuScene(e, promo); });
    add("Shop", BuildCashShopScene);
    GunTable guns = content.guns;
    add("GunSelection", [guns](lf::Engine& e) { BuildGunShopScene(e, guns); });
    add("AreaScene", BuildAreaScene);
    add(ShowroomButton::kScene, BuildShowroomScene);
    for (int n = 1; n <= LevelTable::kLevelCount; ++n) {
        LevelRow row = content.levels.Row(n);
        EnemyTable kinds = content.enemies;
        add("Level_" + std::to_string(n),
            [row, kinds](lf::Engine& e) { BuildLevelScene(e, row, kinds); });
    }
}
