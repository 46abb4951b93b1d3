/*
 * Plays the cash shop from touch to saved balance. Each test puts a scripted purchase service
 * holding a catalogue and a fixed answer into the engine, then launches a scene and injects
 * touches at the centres of buttons. Results are read back from the stored settings, Monitor's
 * response heading and the active scene's name. A purchase needs the store connected, so half a
 * second or more is stepped between launch and the first tap on a pack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "scenes/GameContent.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/NewButtonResponder.h"

namespace {

using Answer = lf::ScriptedPurchaseService::Answer;

// The cash shop scene on a scripted store; a pack is bought by tapping its BUY button.
class CashShopTest : public GameFixture {
protected:
    void Open(Answer answer) {
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        ASSERT_TRUE(catalogue) << catalogue.error().message;
        engine().Add<lf::PurchaseService>(
            std::make_unique<lf::ScriptedPurchaseService>(std::move(*catalogue), answer));
        // A balance that isn't zero lets a test tell cash added from cash overwritten.
        settings().SetInt(StoredKeys::availableBalance, 500);
        LaunchInto("Shop");
        engine().StepSeconds(0.5);  // the store connects a tenth of a second in
    }
    // Packs count from 1, so 3 taps "Pack3Buy". ScreenRect gives x, y, width and height: a button
    // at (100, 40) sized 200 by 60 is touched at (200, 70).
    void TapPack(int pack) {
        lf::SceneObject* buy = engine().Find("Pack" + std::to_string(pack) + "Buy");
        ASSERT_NE(buy, nullptr);
        glm::vec4 r = buy->Find<lf::LayoutRect>()->ScreenRect();
        glm::vec2 centre{r.x + r.z / 2, r.y + r.w / 2};
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, centre);
        // The press gets a frame of its own, so that the release arrives in a later one and the
        // two read as a tap.
        engine().Step();
        in.InjectTouchEnd(0);
        engine().StepFrames(4);
    }
};

TEST_F(CashShopTest, PackThreeCreditsItsCashWhenTheStoreSaysYes) {
    Open(Answer::succeed);
    TapPack(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 500 + 85000);
    EXPECT_EQ(Monitor::responseHeading, "Purchase Successful!");
}

TEST_F(CashShopTest, AFailedPurchaseCreditsNothingAndSaysSo) {
    Open(Answer::fail);
    TapPack(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 500);
    // The failure's wording is left open: any heading passes that is neither the success one nor
    // empty.
    EXPECT_NE(Monitor::responseHeading, "Purchase Successful!");
    EXPECT_FALSE(Monitor::responseHeading.empty());
}

// A catalogue of three products shows three packs: no tile offers what the store cannot sell.
TEST_F(CashShopTest, OnlyProductsTheStoreSellsGetATile) {
    auto catalogue = lf::StoreCatalogue::Parse(
        R"({"products": [{"id": "a", "cash": 100, "price": 0.5}, {"id": "b", "cash": 250, "price": 1},
                         {"id": "c", "cash": 999, "price": 2}]})");
    ASSERT_TRUE(catalogue) << catalogue.error().message;
    engine().Add<lf::PurchaseService>(
        std::make_unique<lf::ScriptedPurchaseService>(std::move(*catalogue), Answer::succeed));
    // No balance is stored before this launch, so the 999 expected below is the third product's
    // cash alone.
    LaunchInto("Shop");
    for (int pack = 1; pack <= 3; ++pack)
        EXPECT_NE(engine().Find("Pack" + std::to_string(pack) + "Buy"), nullptr) << pack;
    EXPECT_EQ(engine().Find("Pack4"), nullptr);
    EXPECT_EQ(engine().Find("Pack4Buy"), nullptr);
    engine().StepSeconds(0.5);
    TapPack(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 999);
}

// From a fresh install, as a player finds the cash shop: from the main menu and from the
// gun shop, and back.
class CashShopRouteTest : public CashShopTest {
protected:
    // Unlike Open, stores no balance and enters through the game's normal start, so the first-run
    // state is still untouched when the test begins.
    void Fresh(Answer answer) {
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        ASSERT_TRUE(catalogue) << catalogue.error().message;
        engine().Add<lf::PurchaseService>(
            std::make_unique<lf::ScriptedPurchaseService>(std::move(*catalogue), answer));
        Launch();
        engine().StepSeconds(1);
    }
    // The touch goes to a screen position, not to the object, so a hidden button would pass the
    // tap to whatever lies there; hence the check first. A tap can change the scene, so look
    // buttons up again afterwards.
    void Tap(lf::SceneObject& button) {
        ASSERT_TRUE(button.activeInScene()) << button.name;
        glm::vec4 r = button.Find<lf::LayoutRect>()->ScreenRect();
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, {r.x + r.z / 2, r.y + r.w / 2});
        engine().Step();
        in.InjectTouchEnd(0);
        engine().StepFrames(3);  // a scene asked for loads at the end of the frame
    }
    void Tap(const std::string& name) {
        lf::SceneObject* button = engine().Find(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(*button);
    }
    // The button that acts on menu number `number` in the scene now showing.
    lf::SceneObject* Numbered(int number) {
        // Takes the first match that is active, skipping hidden buttons with the same number; null
        // when none is showing.
        for (auto* b : engine().FindEvery<NewButtonResponder>())
            if (b->buttonNumber == number && b->object().activeInScene()) return &b->object();
        return nullptr;
    }
};

TEST_F(CashShopRouteTest, TheMainMenuAndTheGunShopBothLeadToTheCashShop) {
    // Nothing is bought on this route, so the store's answer plays no part.
    Fresh(Answer::cancel);
    Tap("cashShopButton");
    EXPECT_EQ(engine().activeSceneName(), "Shop");
    Tap("BackButton");
    // Back leads to the gun shop even though the cash shop was entered from the main menu.
    EXPECT_EQ(engine().activeSceneName(), "GunSelection");
    lf::SceneObject* shop = Numbered(99);
    ASSERT_NE(shop, nullptr) << "the gun shop shows a way to the cash shop";
    Tap(*shop);
    EXPECT_EQ(engine().activeSceneName(), "Shop");
}

TEST_F(CashShopRouteTest, CashBoughtBeforeTheFirstGunShopVisitIsKept) {
    Fresh(Answer::succeed);
    Tap("cashShopButton");
    ASSERT_EQ(engine().activeSceneName(), "Shop");
    engine().StepSeconds(0.5);
    TapPack(1);
    // The fresh save held nothing, so this is pack 1 alone. It is an ASSERT because the sum after
    // the gun shop visit builds on it.
    ASSERT_EQ(settings().GetInt(StoredKeys::availableBalance), 15000);
    ASSERT_EQ(Monitor::responseHeading, "Purchase Successful!");
    lf::SceneObject* ok = nullptr;
    // Keeps the last responder found under the dialog, and stays null if there is none.
    for (auto* b : Monitor::delegateObject->responseAlert222->FindAllInChildren<ButtonResponder>())
        ok = &b->object();
    ASSERT_NE(ok, nullptr);
    Tap(*ok);  // the success dialog's OK
    Tap("BackButton");
    ASSERT_EQ(engine().activeSceneName(), "GunSelection");
    engine().StepSeconds(0.5);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 15000 + 800)
        << "the first visit's starting cash comes on top of the pack";
    EXPECT_EQ(settings().GetInt(StoredKeys::gunStatus(1)), 1) << "the first run still seeds";
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBullets(1)), 100);
    // A second visit seeds nothing again.
    engine().LoadScene("GunSelection");
    engine().StepSeconds(0.5);
    // Seeding twice would show here as 15800 + 800 = 16600.
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 15800);
}

}  // namespace
