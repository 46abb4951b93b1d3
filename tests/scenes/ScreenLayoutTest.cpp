#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "opponents/VehicleBase.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawer.h"
#include "presentation/SmoothFollowCopy.h"
#include "shop/GunSelection.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/ScreenLayout.h"

namespace {

using namespace screen_layout;

// Every scene's screen UI at the window shapes the game is played in: a desktop window, a
// phone held sideways, a tall window and a wide, short one.
class ScreenLayoutTest : public GameFixture, public ::testing::WithParamInterface<Window> {
protected:
    void Open(const std::string& scene) {
        engine().screen() = {GetParam().width, GetParam().height, 96};
        settings().SetInt(StoredKeys::selectedGun, 1);
        settings().SetInt(StoredKeys::gunStatus(1), 1);
        settings().SetInt(StoredKeys::availableBullets(1), 300);
        LaunchInto(scene);
        engine().StepFrames(30);
        LayOut(engine());
    }
    // Each named piece lies on screen, and no two of them overlap.
    void ExpectOnScreenAndApart(const std::vector<std::string>& paths) {
        std::vector<glm::vec4> rects;
        for (const std::string& p : paths) {
            rects.push_back(RectOf(engine(), p));
            EXPECT_TRUE(Inside(rects.back(), engine())) << p << " " << Show(rects.back());
        }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << paths[i] << " " << Show(rects[i]) << " overlaps " << paths[j] << " "
                    << Show(rects[j]);
    }
};

TEST_P(ScreenLayoutTest, TheLevelHudKeepsItsCountersOnScreenAndApart) {
    Open("Level_2");
    ExpectOnScreenAndApart({"gameplayInterface/PauseButton", "gameplayInterface/text_cash",
                            "gameplayInterface/text_enemiesKilled", "gameplayInterface/HealthBar",
                            "gameplayInterface/BulletInfo", "gameplayInterface/FireButton"});
}

TEST_P(ScreenLayoutTest, TheGunShopKeepsItsPanelsOnScreenAndApart) {
    Open("GunSelection");
    ExpectOnScreenAndApart({"ShopCanvas/TopBar/levelName", "ShopCanvas/TopBar/Title",
                            "ShopCanvas/TopBar/Coin", "ShopCanvas/TopBar/label_availableBalance",
                            "ShopCanvas/scrolRect", "ShopCanvas/InfoPanel", "ShopCanvas/image_lock",
                            "ShopCanvas/Button_15", "ShopCanvas/Button_0", "ShopCanvas/Button_99",
                            "ShopCanvas/GarageButton"});
}

TEST_P(ScreenLayoutTest, TheMainMenuKeepsItsButtonsOnScreenAndApart) {
    Open("FirstScene");
    const std::string menu = "mainMenu/mainMenuButtons/";
    ExpectOnScreenAndApart({menu + "TitleBand/Title", menu + "onlyPlayButton",
                            menu + "onlyHelpButton", menu + "garageButton", menu + "settingsButton",
                            menu + "quitButton"});
    ExpectOnScreenAndApart({menu + "shopAndHelpButton", menu + "garageButton",
                            menu + "settingsButton", menu + "quitButton"});
}

TEST_P(ScreenLayoutTest, TheGarageKeepsItsButtonsAndLinesOnScreenAndApart) {
    Open("Showroom");
    ExpectOnScreenAndApart({"ShowroomCanvas/TopBar/Title", "ShowroomCanvas/BackButton",
                            "ShowroomCanvas/ViewSwitch", "ShowroomCanvas/Mounted",
                            "ShowroomCanvas/TurntableHint"});
}

// Where the objects at `paths` show on screen: the box round the corners of their drawn parts.
glm::vec4 DrawnOnScreen(lf::Engine& engine, std::initializer_list<const char*> paths) {
    lf::Camera* camera = lf::Camera::main(engine);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const char* path : paths) {
        lf::SceneObject* o = FindPath(engine, path);
        if (!o || !camera) continue;
        for (auto* r : o->FindAllInChildren<lf::MeshDrawer>(false)) {
            lf::Bounds b = r->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                glm::vec3 p = b.min();
                if (corner & 1) p.x = b.max().x;
                if (corner & 2) p.y = b.max().y;
                if (corner & 4) p.z = b.max().z;
                glm::vec2 s = glm::vec2(camera->WorldToScreen(p));
                low = glm::min(low, s);
                high = glm::max(high, s);
            }
        }
    }
    return {low, high - low};
}

// Where the gun on its stand shows on screen.
glm::vec4 TurntableOnScreen(lf::Engine& engine) {
    return DrawnOnScreen(engine, {"Plinth", "gunsParent"});
}

// The pickup on the garage's turntable shows whole, under the lines along the top, at the
// turntable camera's nearest and farthest points on its arc alike.
TEST_P(ScreenLayoutTest, TheGaragesPickupShowsWholeUnderTheTopLines) {
    for (float along : {0.5f, 10.0f, 12.74f}) {
        SmoothFollowCopy::zCor = along;
        Open("Showroom");
        engine().FindFirst<VehicleBase>()->speed = 0;
        engine().StepFrames(300);  // the camera settles on its arc
        LayOut(engine());
        // The pickup itself, not the beams its lamps throw on the floor.
        glm::vec4 car =
            DrawnOnScreen(engine(), {"PlayerCar/Body", "PlayerCar/Trim", "PlayerCar/GunsParent"});
        ASSERT_GT(car.z, 0);
        EXPECT_TRUE(Inside(car, engine())) << along << " " << Show(car);
        glm::vec4 hint = RectOf(engine(), "ShowroomCanvas/TurntableHint");
        EXPECT_LT(car.y + car.w, hint.y) << along << " car " << Show(car) << " hint " << Show(hint);
    }
}

// A locked gun's price tag with its BUY GUN button sits clear of the gun on its stand.
TEST_P(ScreenLayoutTest, ALockedGunsPriceTagLeavesTheGunInSight) {
    Open("GunSelection");
    GunSelection::delegateObj->ShowGunInfo(3);
    engine().Step();
    LayOut(engine());
    ASSERT_TRUE(FindPath(engine(), "ShopCanvas/image_lock")->activeInScene());
    glm::vec4 tag = RectOf(engine(), "ShopCanvas/image_lock");
    glm::vec4 gun = TurntableOnScreen(engine());
    ASSERT_GT(gun.z, 0);
    EXPECT_TRUE(Inside(tag, engine())) << Show(tag);
    EXPECT_FALSE(Overlap(tag, gun)) << "tag " << Show(tag) << " over the gun " << Show(gun);
}

// The gun on its stand shows whole between the gun list and the info panel, tall windows
// included.
TEST_P(ScreenLayoutTest, TheGunOnItsStandShowsBetweenTheListAndThePanel) {
    Open("GunSelection");
    glm::vec4 gun = TurntableOnScreen(engine());
    ASSERT_GT(gun.z, 0);
    EXPECT_TRUE(Inside(gun, engine())) << Show(gun);
    for (const char* panel :
         {"ShopCanvas/scrolRect", "ShopCanvas/scrollBar", "ShopCanvas/InfoPanel"})
        EXPECT_FALSE(Overlap(gun, RectOf(engine(), panel)))
            << "the gun " << Show(gun) << " under " << panel << " "
            << Show(RectOf(engine(), panel));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
