/*
 * Checks how play resumes after bullets are bought on the low-ammunition alert. Enter opens level
 * 2 with an empty gun and steps until the player status is zeroAmmo; a test then sets the buy flag
 * in Monitor, as the dialog's button does, and Watch records what the countdown text shows. The
 * outcome is read from Monitor, its interface objects and the stored settings. One test skips the
 * purchase and starts ResumeGame directly to compare its opening messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/UiText.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/StarterGun.h"

namespace {

using PS = Monitor::PlayerStatus;

// Gun 1 with nothing stored: the level stops on the low-ammunition alert.
class ResumeGameTest : public GameFixture {
protected:
    void Enter(int balance) {
        lf::Settings& s = settings();
        s.SetInt("selectedLevel", 2);
        s.SetInt("availableBalance", balance);
        StoreGunOne(s, {.bullets = 0});
        LaunchInto("Level_2");
        // Gives up after 60 frames, so the tests assert the status themselves before relying on
        // it.
        for (int i = 0; i < 60 && Monitor::playerStatus != PS::zeroAmmo; ++i) engine().Step();
    }
    lf::UiText& Countdown() { return *Monitor::delegateObject->resumeText; }
    // What the countdown shows each frame, as (frame, text) at every change.
    std::vector<std::pair<int, std::string>> Watch(int frames) {
        std::vector<std::pair<int, std::string>> seen;
        // Frames count from 1, and an entry is added only when the text differs from the last one.
        // The first frame therefore gives an entry in any case, and a text that stays for 30
        // frames gives just one.
        for (int f = 1; f <= frames; ++f) {
            engine().Step();
            std::string now =
                Countdown().object().activeFlag() ? Countdown().text : std::string("(hidden)");
            if (seen.empty() || seen.back().second != now) seen.emplace_back(f, now);
        }
        return seen;
    }
};

TEST_F(ResumeGameTest, BulletsBoughtInPlayResumeAfterTheCountdown) {
    Enter(1000);
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    EXPECT_EQ(Monitor::alertStatus, 8);
    EXPECT_EQ(Monitor::responseDescription,
              "You are running out of bullets.\nBuy 60 bullets for 45");
    EXPECT_FALSE(Countdown().object().activeFlag());
    Monitor::isBuyRutimeBulletPressed = 1;  // the alert's buy button
    auto seen = Watch(200);
    // Bought in frame 1, the level starts the countdown in frame 2.
    std::vector<std::pair<int, std::string>> expected = {
        {1, "(hidden)"},  {2, "Purchase Sucessful !"},
        {38, "3"},        {68, "2"},
        {98, "1"},        {128, "G0 !"},
        {158, "(hidden)"}};
    // The opening message stays for 36 frames (2 to 38), 0.6 s at 60 frames a second; 3, 2, 1 and
    // the last word stay for 30 frames each, half a second, so the text is hidden at 38 + 4 * 30 =
    // 158.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Monitor::playerStatus, PS::actived);
    EXPECT_EQ(Monitor::displayLowAmmoFlag, 0);
    EXPECT_EQ(Monitor::isBuyRutimeBulletPressed, 0);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBullets(1)), 60);
    // 1000 less the price of 45.
    EXPECT_EQ(settings().GetInt("availableBalance"), 955);
}

TEST_F(ResumeGameTest, BoughtBulletsClearTheLowAmmoDialogAndShowOnTheHud) {
    Enter(1000);
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    engine().Step();
    Monitor& hub = *Monitor::delegateObject;
    ASSERT_TRUE(hub.responseAlert444->activeFlag()) << "the low-ammo dialog is up";
    ASSERT_TRUE(hub.blackBg->activeFlag());
    EXPECT_EQ(hub.text_bulletInfo->text, "0/0");
    Monitor::isBuyRutimeBulletPressed = 1;  // the dialog's BUY BULLETS
    // The first frame makes the purchase and the second starts the countdown.
    engine().StepFrames(2);
    ASSERT_TRUE(Countdown().object().activeFlag()) << "the countdown has begun";
    EXPECT_FALSE(hub.responseAlert444->activeFlag()) << "the dialog goes with the purchase";
    EXPECT_FALSE(hub.blackBg->activeFlag()) << "and so does its dim";
    // Of the 60 bullets, 12 fill the clip and 48 remain in reserve.
    EXPECT_EQ(hub.text_bulletInfo->text, "12/48") << "a full clip of the 60 bought";
    // 180 frames, more than the 156 between the first message and the end of the countdown.
    engine().StepSeconds(3);  // the countdown runs out
    EXPECT_EQ(Monitor::playerStatus, PS::actived);
    EXPECT_FALSE(hub.responseAlert444->activeFlag());
    EXPECT_FALSE(hub.blackBg->activeFlag());
}

TEST_F(ResumeGameTest, WithoutEnoughCashTheNotEnoughCashAlertShowsAndPlayStaysFrozen) {
    Enter(20);
    Monitor::delegateObject->isShopActive = false;  // a build without the cash shop
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    Monitor::isBuyRutimeBulletPressed = 1;
    auto seen = Watch(200);
    EXPECT_EQ(Monitor::alertStatus, 13) << "the not-enough-cash dialog is up";
    EXPECT_EQ(Monitor::responseHeading, "Not Enough Cash !");
    // The single entry is the hidden text of the first frame; a countdown would have added more.
    // The balance of 20 does not cover the price of 45.
    EXPECT_EQ(seen.size(), 1u) << "no countdown";
    EXPECT_EQ(Monitor::playerStatus, PS::zeroAmmo);
}

TEST_F(ResumeGameTest, EachTypeOpensWithItsOwnMessage) {
    Enter(1000);
    GamePlay& level = *GamePlay::delegateObj;
    struct Case {
        int type;
        const char* first;
    };
    // Type 7 has no message of its own and leaves the text alone. It has to be the first case,
    // since the other two overwrite this marker.
    Countdown().text = "as before";
    for (Case c : {Case{7, "as before"}, Case{2, "Be Ready !"}, Case{1, "Purchase Sucessful !"}}) {
        level.StartRoutine(level.ResumeGame(c.type));
        EXPECT_EQ(Countdown().text, c.first) << c.type;
        // Lets one countdown finish, 156 frames after its start, before the next case starts
        // another on the same text.
        Watch(160);
        EXPECT_FALSE(Countdown().object().activeFlag());
    }
}

}  // namespace
