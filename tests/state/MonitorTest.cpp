/*
 * Checks what the first hub writes into Monitor's statics, what a later hub leaves alone, how the
 * advert events are raised and how the dump lists the fields. The statics outlive a scene, so a
 * test plants values before the launch to see them reset, or after it to see them kept. The last
 * test turns to MonitorBridge, feeding it an injected pointer and a held button and counting the
 * lines it logs.
 */
#include <gtest/gtest.h>

#include "scenes/HubCanvas.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class MonitorTest : public GameFixture {};

TEST_F(MonitorTest, FirstHubSetsUpTheSharedTables) {
    settings().SetInt("remainingLives", 3);
    Launch();
    EXPECT_TRUE(Monitor::isCreated);
    ASSERT_TRUE(Monitor::delegateObject);
    EXPECT_EQ(Monitor::inAppCashGiven,
              (std::vector<int>{0, 15000, 45000, 85000, 150000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Monitor::inAppGemsPrice,
              (std::vector<float>{0, 0.99f, 1.99f, 2.99f, 3.99f, 2.99f, 0, 0, 0, 0}));
    EXPECT_EQ(Monitor::restartPrice,
              (std::vector<int>{0, 1000, 3000, 7000, 10000, 15000, 20000, 0}));
    // Comes from the stored remainingLives, whereas lapCount was not stored and takes its default.
    EXPECT_EQ(Monitor::availableKeys, 3);
    EXPECT_EQ(Monitor::lapCount, 1);  // absent: 1
    EXPECT_EQ(engine().targetFrameRate(), 60);
    EXPECT_TRUE(Monitor::delegateObject->object().persistent());
}

TEST_F(MonitorTest, StartUpResetsTheStatuses) {
    // None of these equals the value expected below, so only a real reset can pass. The stored
    // lapCount of 4 likewise differs from the default of 1.
    Monitor::alertStatus = 7;
    Monitor::gameStatus = 21;
    Monitor::playerStatus = Monitor::PlayerStatus::gameOver;
    Monitor::gameStatusFlag = true;
    settings().SetInt("lapCount", 4);
    Launch();
    EXPECT_EQ(Monitor::alertStatus, 0);
    EXPECT_EQ(Monitor::gameStatus, 0);
    EXPECT_EQ(Monitor::playerStatus, Monitor::PlayerStatus::actived);
    EXPECT_FALSE(Monitor::gameStatusFlag);
    EXPECT_EQ(Monitor::lapCount, 4);
}

TEST_F(MonitorTest, ALaterHubDestroysItselfAndRecomputesNothing) {
    // This scene spawns a hub of its own, which meets the persistent first one when the scene
    // loads.
    engine().scenes().Register("Another", [](lf::Engine& e) { e.Spawn(HubCanvas::Template()); });
    Launch();
    Monitor* first = Monitor::delegateObject.Get();
    Monitor::inAppCashGiven[1] = 1;  // a recompute would put 15000 back
    Monitor::restartPrice[1] = 2;
    // A second read of the settings would turn both values into 9. The 0 and 1 expected below are
    // what the first launch took from absent keys.
    settings().SetInt("remainingLives", 9);
    settings().SetInt("lapCount", 9);
    engine().LoadScene("Another");
    engine().StepFrames(3);
    EXPECT_EQ(engine().FindEvery<Monitor>().size(), 1u);
    EXPECT_EQ(Monitor::delegateObject.Get(), first);
    EXPECT_EQ(Monitor::inAppCashGiven[1], 1);
    EXPECT_EQ(Monitor::restartPrice[1], 2);
    EXPECT_EQ(Monitor::availableKeys, 0);
    EXPECT_EQ(Monitor::lapCount, 1);
}

TEST_F(MonitorTest, AdvertOccasionsRaiseTheirEvents) {
    Monitor::showAd(2);  // nothing subscribed yet: harmless
    Monitor::hideAd();
    std::vector<int> shown;
    int hidden = 0;
    Monitor::OnShowAd += [&](int a) { shown.push_back(a); };
    Monitor::OnHideAd += [&] { ++hidden; };
    Monitor::showAd(3);
    EXPECT_TRUE(Monitor::isShowingAd);
    Monitor::hideAd();
    EXPECT_FALSE(Monitor::isShowingAd);
    // Only the 3 is recorded, because showAd(2) came before the handler was added; the early
    // hideAd is missing from `hidden` for the same reason.
    EXPECT_EQ(shown, (std::vector<int>{3}));
    EXPECT_EQ(hidden, 1);
}

TEST_F(MonitorTest, RestartPriceGroupsLevelsByFour) {
    Launch();
    struct Case {
        int level;
        int price;
    };
    for (Case c : {Case{1, 1000}, Case{3, 1000}, Case{4, 3000}, Case{11, 7000}, Case{12, 10000},
                   Case{19, 15000}, Case{20, 20000}})
        EXPECT_EQ(Monitor::restartPrice[c.level / 4 + 1], c.price) << "level " << c.level;
}

TEST_F(MonitorTest, DumpListsFieldsInDeclaredOrder) {
    Launch();
    auto dump = GameStatics::DumpAll()["Monitor"];
    EXPECT_EQ(dump.begin().key(), "playerStatus");
    EXPECT_EQ((--dump.end()).key(), "isGameInterfaceActive");
    // Adding or removing a listed field changes this count, and doing so at either end changes the
    // first or last key too.
    EXPECT_EQ(dump.size(), 40u);
    // A set reference is dumped as its object's name, an empty one as null, and an event as its
    // handler count; the one handler here is the do-nothing default.
    EXPECT_EQ(dump["delegateObject"], "HubCanvas");
    EXPECT_TRUE(dump["gun"].is_null());
    EXPECT_EQ(dump["OnShowAd"]["handlers"], 1);
}

}  // namespace

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "state/MonitorBridge.h"

namespace {

TEST_F(MonitorTest, BridgeLogsMouseWhileThePointerDragsOverIt) {
    lf::SceneObject& cam = engine().CreateObject("cam");
    cam.tag = "MainCamera";
    cam.Add<lf::Camera>();
    lf::SceneObject& pad = engine().CreateObject("pad");
    pad.transform().SetPosition({0, 0, 5});
    // The box is centred on the pad, 5 units along z, and the injected pointer has to fall on its
    // 3 by 3 face for a drag to be logged.
    pad.Add<lf::BoxCollider>().size = {3, 3, 1};
    pad.Add<MonitorBridge>();
    engine().Get<lf::Input>().InjectPointer({640, 360});
    engine().Get<lf::Input>().InjectMouseButton(0, true);
    engine().Step();
    EXPECT_FALSE(log().Contains("mouse"));  // a press alone is no drag
    engine().StepFrames(2);
    // The button is never released, so each of the two steps after the press logs one line.
    EXPECT_EQ(std::count(log().lines.begin(), log().lines.end(), "mouse"), 2);
}

}  // namespace
