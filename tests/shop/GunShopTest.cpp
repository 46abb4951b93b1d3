/*
 * Drives the gun shop scene through its own methods and checks the stored settings, labels and
 * pop-ups that result. Settings are the shared state: a test writes cash, bullets or gun status,
 * enters the shop again if the change matters on entry, calls what a button would call, and reads
 * the settings back. The last test builds a bare catalogue panel by hand instead of using the shop
 * scene. Tests that loop over cases go back to the first scene after each shop visit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/gui/UiText.h"
#include "shop/GunS.h"
#include "shop/GunSelection.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"

namespace {

class GunShopTest : public GameFixture {
protected:
    // Looks the shop up on each call, so a call after Reenter does not use a reference taken
    // before the scene was loaded again. The shop must exist, as the result is not checked for
    // null.
    GunSelection& Shop() { return *GunSelection::delegateObj.Get(); }
    int Int(const std::string& key) { return settings().GetInt(key); }
    // The indexes used here are 0 for too little cash, 1 for confirming a purchase, 2 for an
    // earlier gun still locked, 3 for the free bullets and 4 for the unlock offer.
    bool AlertShown(int index) {
        return Shop().image_alerts[static_cast<std::size_t>(index)]->activeFlag();
    }
    // Loading the scene again runs the shop's entry steps on the settings as they are now, which
    // is how a test makes it notice cash or bullets written after the first entry.
    void Reenter() {
        engine().LoadScene("GunSelection");
        engine().StepFrames(3);
    }
};

TEST_F(GunShopTest, FreshInstallSeedsCashGunsBulletsAndLevel) {
    for (bool unlimited : {false, true}) {
        GameStatics::ResetAll();
        settings().DeleteAll();
        Launch();
        // Has to come after Launch, which provides the Monitor, and before Reenter, where the shop
        // seeds the starting cash.
        Monitor::delegateObject->wantUnlimitedMoney = unlimited;
        Reenter();
        EXPECT_EQ(Int("availableBalance"), unlimited ? 800000 : 800);
        EXPECT_EQ(Int("selectedGun"), 1);
        EXPECT_EQ(Int("selectedLevel"), 1);
        EXPECT_EQ(Int("1FirstTime_1"), 1);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(Int(StoredKeys::gunStatus(n)), n == 1 ? 1 : 0) << n;
            EXPECT_EQ(Int(StoredKeys::availableBullets(n)), 100) << n;
            EXPECT_GT(settings().GetFloat(StoredKeys::damage_(n)), 0) << n;
        }
        EXPECT_EQ(Shop().levelName->text, "Level : 1");
        engine().LoadSceneNow("FirstScene");
    }
}

TEST_F(GunShopTest, BuyingAGunFollowsCashAndTheUnlockChain) {
    LaunchInto("GunSelection");
    engine().StepFrames(2);
    // 800 cash: gun 2 (1000) asks for more cash.
    Shop().ShowGunInfo(2);
    // BuyGun(1) only asks and ends in one of the pop-ups. The purchase itself is BuyGun(2), called
    // further down once the confirmation is up.
    Shop().BuyGun(1);
    EXPECT_TRUE(AlertShown(0));
    EXPECT_EQ(Monitor::alertStatus, 11111);
    Shop().DisableAlerts(0);
    EXPECT_EQ(Monitor::alertStatus, 0);
    EXPECT_EQ(GunSelection::selectedGunNum, 1);  // back to the stored gun

    // Enough cash for gun 4, but gun 3 is locked.
    settings().SetInt("availableBalance", 5000);
    Shop().ShowGunInfo(4);
    Shop().BuyGun(1);
    EXPECT_TRUE(AlertShown(2));
    EXPECT_EQ(Shop().discription->text, "You need to unlock\ngun STONER");
    Shop().DisableAlerts(0);

    // Gun 2 with gun 1 owned: confirmation, then bought.
    Shop().ShowGunInfo(2);
    EXPECT_EQ(Int("selectedGun"), 1);  // a locked gun is shown, never stored
    Shop().BuyGun(1);
    EXPECT_TRUE(AlertShown(1));
    Shop().BuyGun(2);
    EXPECT_EQ(Int("gunStatus_2"), 1);
    EXPECT_EQ(Int("availableBalance"), 4000);
    EXPECT_EQ(Int("selectedGun"), 2);
    EXPECT_FALSE(Shop().gunsLockImages[0]->object().activeFlag());
    EXPECT_EQ(Shop().label_availableBalance->text, "4000");

    // A second first run (the guard lost) and the catalogue panel's first run keep it.
    settings().SetInt("1FirstTime_1", 0);
    Reenter();
    engine().CreateObject("panel").Add<GunS>();
    engine().Step();
    EXPECT_EQ(Int("gunStatus_2"), 1);
    EXPECT_EQ(Int("flag"), 1);
}

TEST_F(GunShopTest, UnlockOfferOpensWhenTheCashCoversTheNextGun) {
    struct Case {
        int cash;
        int offered;  // 0: none
        const char* text;
    };
    // The price itself is enough: 1000 brings the offer for gun 2, and 999, one short, brings
    // none.
    for (Case c : {Case{1000, 2, "UNLOCK \nS-Lanchester Mark GUN \n FOR 1000"}, Case{999, 0, ""}}) {
        GameStatics::ResetAll();
        settings().DeleteAll();
        LaunchInto("GunSelection");
        // Written after the first entry, because that entry seeds a fresh install with 800, and
        // read when the shop is entered again.
        settings().SetInt("availableBalance", c.cash);
        Reenter();
        engine().StepFrames(8);  // past the offer's 0.1 s
        EXPECT_EQ(AlertShown(4), c.offered != 0) << c.cash;
        if (c.offered) {
            EXPECT_EQ(GunSelection::selectedGunNum, c.offered);
            EXPECT_EQ(Shop()
                          .image_alerts[4]
                          ->transform()
                          .Find("Text_Description")
                          ->object()
                          .Find<lf::UiText>()
                          ->text,
                      c.text);
        }
        engine().LoadSceneNow("FirstScene");
    }
}

TEST_F(GunShopTest, BulletPacksNearTheCapAreCutDownAndPricedByWhatIsLeft) {
    struct Case {
        int bullets;
        const char* offer;
        int after;
    };
    // The cap is 999 bullets. At 960 there is room for 39, sold at half the pack's price of 100;
    // room for 19 costs a third, 33, and room for 9 a quarter, 25. At 949 the whole pack of 50
    // just fits and keeps its full price.
    for (Case c : {Case{960, "Buy 39\nbullets 50 $", 999}, Case{980, "Buy 19\nbullets 33 $", 999},
                   Case{990, "Buy 9\nbullets 25 $", 999}, Case{949, "Buy 50\nbullets 100", 999},
                   Case{999, "Ammo is full ", 999}}) {
        LaunchInto("GunSelection");
        settings().SetInt("availableBalance", 1000);
        settings().SetInt("availableBullets_1", c.bullets);
        Shop().ShowBulletsInfo(50, 100);
        EXPECT_EQ(Shop().label_clipPack->text, c.offer) << c.bullets;
        // With no buy button on show there is nothing to purchase, so the stock afterwards is
        // checked only for the cases that offer one.
        if (Shop().button_Buy->object().activeFlag()) {
            // BuyBullets works from these two fields. The whole-pack case fills them in here,
            // while the cut-down cases buy with what ShowBulletsInfo left in them.
            if (c.bullets == 949) {
                Shop().clipPack = 50;
                Shop().clipPrize = 100;
            }
            Shop().BuyBullets();
            EXPECT_EQ(Int("availableBullets_1"), c.after) << c.bullets;
            EXPECT_EQ(Shop().label_clipPack->text, "Ammo is full ") << c.bullets;
        }
        engine().LoadSceneNow("FirstScene");
    }
}

// Stocks at the top of an int: the pack offer must not wrap the total into a small number, and
// a purchase must neither wrap the bullets nor take the balance below zero.
TEST_F(GunShopTest, StocksAtTheIntLimitNeverWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    LaunchInto("GunSelection");
    settings().SetInt("availableBalance", 1000);
    // Adding the pack of 50 to this stock would go 40 past the largest int.
    settings().SetInt("availableBullets_1", kMax - 10);
    Shop().ShowBulletsInfo(50, 100);
    EXPECT_EQ(Shop().label_clipPack->text, "Ammo is full ");
    // Sets the purchase up directly, since the shop has just said the ammo is full. The price is
    // above the 1000 in hand, so the balance must stop at 0 instead of reaching -4000, and the
    // bullets stop at kMax.
    Shop().clipPack = 50;
    Shop().clipPrize = 5000;
    Shop().BuyBullets();
    EXPECT_EQ(Int("availableBullets_1"), kMax);
    EXPECT_EQ(Int("availableBalance"), 0);
}

TEST_F(GunShopTest, RescueGivesThirtyBulletsAndEmptiesTheCash) {
    LaunchInto("GunSelection");
    settings().SetInt("availableBalance", 10);  // below a pack of gun 1
    settings().SetInt("availableBullets_1", 0);
    Reenter();
    EXPECT_TRUE(AlertShown(3));
    engine().StepFrames(20);
    EXPECT_EQ(Monitor::alertStatus, 11111);
    // The argument 1 accepts the rescue, which takes the remaining 10 cash as well as giving the
    // bullets. The purchase test passes 0, which just closes the pop-up.
    Shop().DisableAlerts(1);
    EXPECT_EQ(Int("availableBalance"), 0);
    EXPECT_EQ(Int("availableBullets_1"), 30);
    EXPECT_EQ(Monitor::alertStatus, 0);
}

TEST_F(GunShopTest, CataloguePanelDrawsBarsAndMarkersAsFractionsOfTheLastGun) {
    struct Case {
        int gun;
        float damage, damageMarker;
    };
    Launch();
    // On a bar 170 wide, gun 4 gives a width of 170 * 5 / 17 = 50 and a marker at 150. Guns 0 and
    // 5 must bring both to zero.
    for (Case c : {Case{4, 5 / 17.0f, 15 / 17.0f}, Case{0, 0, 0}, Case{5, 0, 0}}) {
        lf::SceneObject& o = engine().CreateObject("panel");
        auto& panel = o.Add<GunS>();
        lf::SceneObject& bar = engine().CreateObject("bar", &o.transform());
        // The width set before the panel's first step is the full scale that the fractions are
        // taken of.
        bar.Add<lf::LayoutRect>().sizeOffset = {170, 10};
        panel.damageBar = &bar.Add<lf::UiRawImage>();
        lf::SceneObject& line = engine().CreateObject("line", &o.transform());
        line.Add<lf::LayoutRect>();
        panel.damageMaxLine = &line.Add<lf::UiRawImage>();
        // The bar, the line and the gun are all in place before the engine steps, as the panel
        // does its drawing in that one step.
        panel.targetGun = c.gun;
        engine().Step();
        EXPECT_NEAR(bar.Find<lf::LayoutRect>()->sizeOffset.x, 170 * c.damage, 1e-3f) << c.gun;
        EXPECT_NEAR(line.Find<lf::LayoutRect>()->anchorOffset.x, 170 * c.damageMarker, 1e-3f)
            << c.gun;
    }
}

}  // namespace
