#include <gtest/gtest.h>

#include "platform/gui/UiText.h"
#include "shop/GunSelection.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/ScreenLayout.h"

namespace {

using namespace screen_layout;

// The gun shop as the player sees it: what its bars, tiles and banners draw.
class GunShopSceneTest : public GameFixture {
protected:
    // A save past its first run: gun 1 owned with `bullets`, the rest locked.
    void Open(int bullets, int cash = 800) {
        settings().SetInt(StoredKeys::firstTimeShop, 1);
        settings().SetInt(StoredKeys::selectedGun, 1);
        settings().SetInt(StoredKeys::gunStatus(1), 1);
        settings().SetInt(StoredKeys::availableBullets(1), bullets);
        settings().SetInt(StoredKeys::availableBalance, cash);
        settings().SetInt(StoredKeys::clipPrize(1), 15);
        settings().SetInt(StoredKeys::clipPack(1), 30);
        LaunchInto("GunSelection");
        engine().StepFrames(20);
    }
    GunSelection& Shop() { return *GunSelection::delegateObj.Get(); }
    bool Shown(const std::string& path) {
        lf::SceneObject* o = FindPath(engine(), path);
        return o && o->activeInScene();
    }
    // Switched on, whether or not its tile is scrolled into view.
    bool On(const std::string& path) {
        lf::SceneObject* o = FindPath(engine(), path);
        return o && o->activeFlag();
    }
};

// A strong gun's damage is far above what fills the bar: the stat stays as it is, the
// bar drawn stops at the end of its track.
TEST_F(GunShopSceneTest, AStrongGunsDamageBarStopsAtItsTrack) {
    Open(100);
    for (int gun = 1; gun <= 7; ++gun) {
        Shop().ShowGunInfo(gun);
        engine().Step();
        EXPECT_FLOAT_EQ(Shop().rectTransform_Damage->sizeOffset.x,
                        Shop().actualSize_Damage.x * Shop().damageFraction)
            << "the stat itself, gun " << gun;
        for (const char* bar : {"DAMAGE", "CLIP", "RELOAD", "FIRE RATE"}) {
            glm::vec4 fill = RectOf(engine(), std::string("InfoPanel/") + bar + "Fill");
            glm::vec4 track = RectOf(engine(), std::string("InfoPanel/") + bar + "Track");
            EXPECT_TRUE(Within(fill, track))
                << bar << " of gun " << gun << ": " << Show(fill) << " past " << Show(track);
        }
    }
}

// The number on a tile is an owned gun's bullets or a locked gun's price; a caption says
// which, and changes when the gun is bought.
TEST_F(GunShopSceneTest, EachTileSaysWhetherItsNumberIsBulletsOrAPrice) {
    Open(100, 5000);
    engine().Step();
    EXPECT_TRUE(On("Tile1/BulletsCaption"));
    EXPECT_FALSE(On("Tile1/PriceCaption"));
    for (int n = 2; n <= 7; ++n) {
        const std::string tile = "Tile" + std::to_string(n);
        EXPECT_TRUE(On(tile + "/PriceCaption")) << tile;
        EXPECT_FALSE(On(tile + "/BulletsCaption")) << tile;
    }
    Shop().DisableAlerts(2);  // the unlock offer the cash brings up
    Shop().ShowGunInfo(2);
    Shop().BuyGun(2);
    engine().Step();
    EXPECT_EQ(settings().GetInt(StoredKeys::gunStatus(2)), 1);
    EXPECT_TRUE(On("Tile2/BulletsCaption"));
    EXPECT_FALSE(On("Tile2/PriceCaption"));
}

// The blinking low-ammo banner keeps its one line inside its box, at every window shape.
TEST_F(GunShopSceneTest, TheLowAmmoBannerKeepsItsLineInItsBox) {
    for (const Window& w : kWindows) {
        engine().screen() = {w.width, w.height, 96};
        Open(20);
        bool seen = false;
        for (int frame = 0; frame < 40 && !seen; ++frame) {
            engine().Step();
            seen = Shown("indicator_BuyBullets/Text");
        }
        ASSERT_TRUE(seen) << w.name;
        LayOut(engine());
        auto* text = FindPath(engine(), "indicator_BuyBullets/Text")->Find<lf::UiText>();
        EXPECT_EQ(text->block().lineCount(), 1) << w.name;
        glm::vec4 block = TextBlockOf(engine(), "indicator_BuyBullets/Text");
        glm::vec4 box = RectOf(engine(), "indicator_BuyBullets");
        EXPECT_TRUE(Within(block, box)) << w.name << ": " << Show(block) << " in " << Show(box);
        EXPECT_FALSE(Overlap(box, RectOf(engine(), "InfoPanel/FIRE RATE")))
            << w.name << ": the banner over the last stat";
        EXPECT_FALSE(Overlap(box, RectOf(engine(), "InfoPanel/image_BulletInFo")))
            << w.name << ": the banner over the ammo box";
    }
}

}  // namespace
