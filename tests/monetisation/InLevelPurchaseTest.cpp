/*
 * Brings Level 2 to the point where the gun is empty and the player cannot pay for bullets, then
 * follows a cash-pack purchase from the offer to its outcome. Enter builds that state, except
 * where a test sets it up by hand to keep the scene's own shop switch. Static fields of Monitor
 * and JCBridge carry the progress between store, dialogs and level, so a check depends on the
 * frame it is made in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "monetisation/CashPackRequest.h"
#include "monetisation/InappHandler.h"
#include "monetisation/JCBridge.h"
#include "monetisation/PurchaseConfirmDialog.h"
#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/store/DesktopPurchaseService.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/StarterGun.h"

namespace {

using PS = Monitor::PlayerStatus;
using Answer = lf::ScriptedPurchaseService::Answer;

// EXPECT is used because GoogleTest's ASSERT macros need a function that returns nothing. If the
// file does not load, the failure is recorded and an empty catalogue is returned.
lf::StoreCatalogue GameCatalogue() {
    auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
    EXPECT_TRUE(catalogue) << catalogue.error().message;
    return catalogue ? std::move(*catalogue) : lf::StoreCatalogue{};
}

// Level 2 with gun 1 out of bullets and too little cash for more, in a build whose shop
// is open: the level stops on the buy-cash offer.
class InLevelPurchaseTest : public GameFixture {
protected:
    // The store goes in before the launch, but isShopActive is set after it, because it belongs to
    // the hub and the scene brings a value of its own.
    void Enter(std::unique_ptr<lf::PurchaseService> store) {
        engine().Add<lf::PurchaseService>(std::move(store));
        lf::Settings& s = settings();
        s.SetInt("selectedLevel", 2);
        // 20 is less than the 45 a refill costs, so pressing buy leads to the cash offer and not
        // to bullets.
        s.SetInt("availableBalance", 20);
        StoreGunOne(s, {.bullets = 0});
        LaunchInto("Level_2");
        Monitor::delegateObject->isShopActive = true;
        // Stops on the frame the gun is found empty, or after 60 frames; the assertion then tells
        // which of the two ended the loop.
        for (int i = 0; i < 60 && Monitor::playerStatus != PS::zeroAmmo; ++i) engine().Step();
        ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
        Monitor::isBuyRutimeBulletPressed = 1;  // the low-ammo alert's buy button
        engine().StepFrames(2);
        ASSERT_EQ(Monitor::alertStatus, 13) << "the purchase alert, asked for and shown by the hub";
        ASSERT_EQ(Monitor::responseHeading, "Purchase  Currency");
    }
    // Steps until play is back on, at most `seconds`; whether it came back.
    bool ResumesWithin(double seconds) {
        // Three seconds make 180 frames. The loop returns on the first frame of play, so later
        // checks see the state at that moment.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            engine().Step();
            if (Monitor::playerStatus == PS::actived) return true;
        }
        return false;
    }
};

TEST_F(InLevelPurchaseTest, ABoughtPackBuysTheBulletsAndTheLevelResumesAfterTheCountdown) {
    Enter(std::make_unique<lf::ScriptedPurchaseService>(GameCatalogue(), Answer::succeed));
    CashPackRequest::buyThisGemPackRunTime(1);
    // The field is 1 while a pack asked for in the level is pending and 0 once it is credited. The
    // failing test finds 2 there when the purchase did not go through.
    EXPECT_EQ(Monitor::inappPurchaseLocation, 1);
    engine().StepFrames(2);
    EXPECT_EQ(Monitor::inappPurchaseLocation, 0);
    EXPECT_TRUE(log().Contains("OneOne"));
    EXPECT_NE(Monitor::responseHeading, "Purchase Successful!") << "no alert in a level";
    EXPECT_EQ(Monitor::playerStatus, PS::zeroAmmo) << "frozen during the countdown";
    EXPECT_EQ(Monitor::delegateObject->resumeText->text, "Purchase Sucessful !");
    EXPECT_TRUE(ResumesWithin(3.0));
    EXPECT_EQ(Monitor::isBuyRutimeBulletPressed, 0);
    // 20 + 15000 credited, less the 45 the gun's refill costs.
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 14975);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBullets(1)), 60);
}

TEST_F(InLevelPurchaseTest, AFailedPackLeavesTheLevelFrozenAndSaysSo) {
    for (Answer answer : {Answer::fail, Answer::cancel}) {
        // Both answers run in one test body, and the static fields would otherwise carry the first
        // round's alert and player status into the second.
        GameStatics::ResetAll();
        Enter(std::make_unique<lf::ScriptedPurchaseService>(GameCatalogue(), answer));
        CashPackRequest::buyThisGemPackRunTime(1);
        engine().StepFrames(2);
        EXPECT_EQ(Monitor::inappPurchaseLocation, 2);
        EXPECT_EQ(Monitor::responseHeading, "Purchase Unsuccessful!");
        // A second longer than a successful purchase is given to resume, so a countdown started by
        // mistake would be seen.
        EXPECT_FALSE(ResumesWithin(4.0));
        EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 20);
    }
}

TEST_F(InLevelPurchaseTest, TheDesktopDialogAsksAndATapOnConfirmBuysThePack) {
    auto desktop = std::make_unique<lf::DesktopPurchaseService>(GameCatalogue());
    lf::PurchaseService* store = desktop.get();
    Enter(std::move(desktop));
    CashPackRequest::buyThisGemPackRunTime(1);
    engine().StepFrames(2);
    auto* dialog = engine().FindFirst<PurchaseConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->panel->activeInScene());
    EXPECT_EQ(dialog->question->text, "Buy 15000 cash for $0.99?");
    engine().StepSeconds(30);  // the player takes their time: no timeout while asked
    EXPECT_EQ(JCBridge::inAppInProgress, 1);
    glm::vec4 r = dialog->confirmButton->Find<lf::LayoutRect>()->ScreenRect();
    // Press and release are sent by hand so that checks can fall between frames: the press frame
    // answers the question, and the next frame credits the cash and has the panel closed.
    engine().Get<lf::Input>().InjectTouch(0, {r.x + r.z / 2, r.y + r.w / 2});
    engine().Step();
    engine().Get<lf::Input>().InjectTouchEnd(0);
    EXPECT_EQ(store->AwaitingPlayer(), nullptr);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 20) << "credited a frame later";
    engine().Step();
    EXPECT_FALSE(dialog->panel->activeInScene());
    EXPECT_TRUE(ResumesWithin(3.0));
}

TEST_F(InLevelPurchaseTest, CancelOnTheDesktopDialogBuysNothing) {
    auto desktop = std::make_unique<lf::DesktopPurchaseService>(GameCatalogue());
    Enter(std::move(desktop));
    CashPackRequest::buyThisGemPackRunTime(1);
    engine().StepFrames(2);
    auto* dialog = engine().FindFirst<PurchaseConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    glm::vec4 r = dialog->cancelButton->Find<lf::LayoutRect>()->ScreenRect();
    engine().Get<lf::Input>().InjectTouch(0, {r.x + r.z / 2, r.y + r.w / 2});
    // The finger stays down for both frames, since the press already answers the dialog and the
    // second frame brings the result.
    engine().StepFrames(2);
    engine().Get<lf::Input>().InjectTouchEnd(0);
    EXPECT_EQ(Monitor::responseHeading, "Purchase Unsuccessful!");
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 20);
    EXPECT_EQ(JCBridge::inAppInProgress, 0);
}

// Enter is not used, because it sets isShopActive itself and would hide the value the scene gives
// it. The gun's settings are therefore written out here.
TEST_F(InLevelPurchaseTest, TheGameAsBuiltOffersCashWhenBulletsCannotBePaidFor) {
    engine().Add<lf::PurchaseService>(
        std::make_unique<lf::ScriptedPurchaseService>(GameCatalogue(), Answer::succeed));
    lf::Settings& s = settings();
    s.SetInt("selectedLevel", 2);
    s.SetInt("selectedGun", 1);
    s.SetInt("availableBalance", 20);
    s.SetInt(StoredKeys::clipSize(1), 12);
    s.SetInt(StoredKeys::clipPack(1), 30);
    s.SetInt(StoredKeys::clipPrize(1), 15);
    s.SetInt(StoredKeys::availableBullets(1), 0);
    LaunchInto("Level_2");  // the hub's shop switch as the scene has it
    for (int i = 0; i < 60 && Monitor::playerStatus != PS::zeroAmmo; ++i) engine().Step();
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    Monitor::isBuyRutimeBulletPressed = 1;
    engine().StepFrames(2);
    EXPECT_EQ(Monitor::responseHeading, "Purchase  Currency");
    lf::SceneObject& dialog = *Monitor::delegateObject->responseAlert666;
    EXPECT_TRUE(dialog.activeFlag());
    EXPECT_TRUE(dialog.transform().Find("cash")->object().activeFlag()) << "BUY CASH shows";
    EXPECT_FALSE(dialog.transform().Find("withOutCash")->object().activeFlag());
}

// The handler is called without the store and without an engine step afterwards, so whatever the
// checks find changed was done inside the call.
TEST_F(InLevelPurchaseTest, ACreditedInLevelPackClosesEveryDialogAtOnce) {
    Enter(std::make_unique<lf::ScriptedPurchaseService>(GameCatalogue(), Answer::succeed));
    Monitor& hub = *Monitor::delegateObject;
    ASSERT_TRUE(hub.responseAlert666->activeFlag());
    ASSERT_TRUE(hub.blackBg->activeFlag());
    auto* handler = engine().FindFirst<InappHandler>();
    ASSERT_NE(handler, nullptr);
    Monitor::inappPurchaseLocation = 1;  // asked from the level
    handler->giveThisCashPack(1);
    EXPECT_FALSE(hub.responseAlert666->activeFlag()) << "closed with the crediting itself";
    EXPECT_FALSE(hub.blackBg->activeFlag());
    EXPECT_EQ(Monitor::isBuyRutimeBulletPressed, 1) << "the gun buys its bullets next";
}

}  // namespace
