/*
 * Checks the gun shop's numbered buttons, both the rule for which numbers respond during an alert
 * and a tour of real taps through the shop and on to the map.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "shop/GunSelection.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"
#include "ui/menus/NewButtonResponder.h"

namespace {

class NewButtonResponderTest : public GameFixture {
protected:
    // Taps the shop's button with `number` where it stands on the screen.
    void Tap(int number) {
        for (auto* b : engine().FindEvery<NewButtonResponder>())
            if (b->buttonNumber == number && b->object().activeInScene()) {
                glm::vec4 r = b->object().Find<lf::LayoutRect>()->ScreenRect();
                lf::Input& input = engine().Get<lf::Input>();
                input.InjectPointer({r.x + r.z / 2, r.y + r.w / 2});
                input.InjectMouseButton(0, true);
                engine().Step();
                input.InjectMouseButton(0, false);
                engine().StepFrames(2);
                return;
            }
        ADD_FAILURE() << "no button " << number;
    }
};

TEST_F(NewButtonResponderTest, OnlyThePopupsNumbersRespondWhileAnAlertIsUp) {
    // The range runs past both ends of the listed numbers, 11 and 100, so a number wrongly let
    // through nearby shows up too.
    for (int n = 0; n <= 120; ++n) {
        bool listed = n == 11 || n == 12 || n == 13 || n == 18 || n == 20 || n == 22 || n == 24 ||
                      n == 98 || n == 99 || n == 100;
        EXPECT_EQ(NewButtonResponder::RespondsDuringAlert(n), listed) << n;
    }
}

TEST_F(NewButtonResponderTest, ShopButtonsReachTheShopAndThePlayButtonTheMap) {
    LaunchInto("GunSelection");
    Tap(3);
    EXPECT_EQ(GunSelection::selectedGunNum, 3);
    Tap(10);  // 800 cash: not enough for gun 3
    EXPECT_TRUE(GunSelection::delegateObj->image_alerts[0]->activeFlag());
    Tap(11);
    EXPECT_EQ(Monitor::alertStatus, 0);
    EXPECT_EQ(GunSelection::selectedGunNum, 1);
    // The pop-up had to be closed first, because 0 is not among the numbers that respond during an
    // alert.
    Tap(0);
    engine().Step();
    EXPECT_EQ(engine().activeSceneName(), "AreaScene");
}

}  // namespace
