/*
 * Checks what one press of Esc does on the game's screens, dialogs and panels, as a table of cases
 * run by a single parameterised test. Each case pairs a function that brings the game to some
 * state with one that checks the state after the press. Both are handed the fixture, so they share
 * its engine, its settings and the helpers for entering a level, pausing or raising an alert. Much
 * of the state is static in Monitor, so cases read and write it directly and then step the engine
 * to let a change take effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "monetisation/CashPackRequest.h"
#include "monetisation/PurchaseConfirmDialog.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/DesktopPurchaseService.h"
#include "platform/store/StoreCatalogue.h"
#include "shop/GunSelection.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"
#include "ui/menus/SettingsControl.h"

namespace {

// One screen or dialog of the game and what Esc does there: `reach` gets there as a player
// would (or as the game's own code puts it up), `after` checks the result of one press.
class EscapeRoute;
// The functions receive the fixture as an argument because the lambdas in the table are built
// outside any test and have no `this`. The forward declaration above is enough here, as only
// references to the fixture are named.
struct EscapeCase {
    const char* name;
    std::function<void(EscapeRoute&)> reach;
    std::function<void(EscapeRoute&)> after;
};

// gtest finds this overload by argument lookup and prints the case's name in its messages; without
// it the parameter would be shown as raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

// The using declarations put the fixture's members into the public part, so that the table's
// lambdas, which are not members, can call them.
class EscapeRoute : public GameFixture, public ::testing::WithParamInterface<EscapeCase> {
public:
    using GameFixture::engine;
    using GameFixture::Launch;
    using GameFixture::LaunchInto;
    using GameFixture::settings;

    // The key is down for exactly one stepped frame and is released before the next ones, so a
    // case can press again, as the quit dialog and pause cases do, and have it count as a new
    // press.
    void PressEscape() {
        lf::Input& input = engine().Get<lf::Input>();
        input.InjectKey("escape", true);
        engine().Step();
        input.InjectKey("escape", false);
        engine().StepFrames(3);  // a scene load happens at the end of the frame that asks
    }
    std::string Scene() { return engine().activeSceneName(); }
    Monitor& Hub() { return *Monitor::delegateObject; }
    static bool Shown(const lf::Ref<lf::SceneObject>& o) { return o && o->activeInScene(); }
    // A panel that cannot be found counts as not shown. That is why OpenSettings asserts the panel
    // is up before a case checks that Esc closed it.
    bool SettingsShown() {
        lf::Transform* panel = Hub().transform().Find("settingsPanel");
        return panel && panel->object().activeInScene();
    }
    // Taps the settings button of whatever shows one (the main menu or the pause panel).
    void OpenSettings() {
        // The loop stops at the first control with the open action, so the panel is asked for once
        // even if the hub holds several such buttons.
        for (SettingsControl* c : Hub().object().FindAllInChildren<SettingsControl>())
            if (c->action == SettingsControl::Action::open) {
                c->Click();
                break;
            }
        engine().Step();
        ASSERT_TRUE(SettingsShown());
    }
    // Raises an alert by writing the static fields: the texts first, then the code, then two
    // frames for the matching dialog to appear. In the cases below code 4 brings up
    // responseAlert222, 6 responseAlert333, 8 responseAlert444, 12 responseAlert666 and 16
    // responseAlert888.
    void Alert(int code) {
        Monitor::responseHeading = "Heading";
        Monitor::responseDescription = "Description";
        Monitor::alertStatus = code;
        engine().StepFrames(2);
    }
    // The gun settings are written before the launch so that they are in place when the level
    // starts.
    void EnterLevel() {
        settings().SetInt("selectedGun", 1);
        settings().SetInt("gunStatus_1", 1);
        settings().SetInt("availableBullets_1", 100);
        LaunchInto("Level_1");
        // The level takes some frames to reach gameStatus 1, the state of play. The limit of 120
        // turns a level that never gets there into a failed assert instead of an endless loop.
        for (int i = 0; i < 120 && Monitor::gameStatus != 1; ++i) engine().Step();
        ASSERT_EQ(Monitor::gameStatus, 1);
    }
    // Reaches the paused state, gameStatus 10, through Esc itself, so the press under test is the
    // second one. Cases built on this therefore also rely on what LevelPauses checks.
    void Pause() {
        EnterLevel();
        PressEscape();
        ASSERT_EQ(Monitor::gameStatus, 10);
    }
    // Does not own the service, which is handed to the engine; it only lets the check ask whether
    // a purchase still waits. The store confirm case sets it, and elsewhere it stays null.
    lf::PurchaseService* store = nullptr;
};

TEST_P(EscapeRoute, EscActsOnTheLayerInFront) {
    GetParam().reach(*this);
    // An ASSERT_ inside `reach` leaves only the function it stands in. Without this check Esc
    // would be pressed on a screen that was not reached, and `after` could follow pointers that
    // were never set.
    if (HasFatalFailure()) return;
    PressEscape();
    GetParam().after(*this);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeRoute,
    ::testing::Values(
        EscapeCase{"MainMenuAsksBeforeQuitting", [](EscapeRoute& t) { t.Launch(); },
                   [](EscapeRoute& t) {
                       // The first press may only ask: the dialog is up and no quit has been
                       // requested yet.
                       EXPECT_TRUE(t.Shown(t.Hub().responseAlert555));
                       EXPECT_FALSE(t.engine().quitRequested());
                   }},
        EscapeCase{"QuitDialogStaysInTheGame",
                   [](EscapeRoute& t) {
                       t.Launch();
                       // This press opens the quit dialog, so the one under test is the second,
                       // and it must count as staying.
                       t.PressEscape();
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert555));
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert555));
                       EXPECT_FALSE(t.engine().quitRequested());
                   }},
        EscapeCase{"MainMenuSettingsClose",
                   [](EscapeRoute& t) {
                       t.Launch();
                       t.OpenSettings();
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.SettingsShown());
                       // If the same press also reached the main menu beneath the panel, the quit
                       // dialog would be up now.
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert555)) << "one press, one step";
                   }},
        EscapeCase{"ContinuePromptCloses",
                   [](EscapeRoute& t) {
                       t.Launch();
                       t.Alert(16);
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert888));
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert888));
                       EXPECT_EQ(t.Scene(), "FirstScene");
                   }},
        EscapeCase{"HelpGoesBackToTheMenu", [](EscapeRoute& t) { t.LaunchInto("HelpScene"); },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "FirstScene"); }},
        EscapeCase{"CashShopGoesBackToTheGunShop", [](EscapeRoute& t) { t.LaunchInto("Shop"); },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "GunSelection"); }},
        EscapeCase{"AnAlertOverTheCashShopClosesAlone",
                   [](EscapeRoute& t) {
                       t.LaunchInto("Shop");
                       t.Alert(4);
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert222));
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert222));
                       // With no alert the same key leaves the shop for GunSelection, as the case
                       // before checks, so still being in Shop shows that the press stopped at the
                       // alert.
                       EXPECT_EQ(t.Scene(), "Shop");
                   }},
        EscapeCase{"StoreConfirmCancelsAndStays",
                   [](EscapeRoute& t) {
                       auto catalogue =
                           lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
                       ASSERT_TRUE(catalogue);
                       auto desktop = std::make_unique<lf::DesktopPurchaseService>(*catalogue);
                       // The raw pointer is taken before the move, which leaves `desktop` empty.
                       // The service goes to the engine before the shop is launched, so it is
                       // there when the scene starts.
                       t.store = desktop.get();
                       t.engine().Add<lf::PurchaseService>(std::move(desktop));
                       t.LaunchInto("Shop");
                       t.engine().StepFrames(30);
                       CashPackRequest::buyThisGemPack(1);
                       t.engine().StepFrames(3);
                       // A non-null result means the purchase is held until the player answers.
                       // Without this assert the null check after Esc would pass even if no
                       // purchase had been started.
                       ASSERT_NE(t.store->AwaitingPlayer(), nullptr);
                   },
                   [](EscapeRoute& t) {
                       EXPECT_EQ(t.store->AwaitingPlayer(), nullptr) << "answered: cancelled";
                       EXPECT_EQ(t.Scene(), "Shop") << "the shop behind stays";
                       // The dialog's object outlives the answer and only its panel is hidden, so
                       // the check first finds the dialog and then looks at the panel.
                       auto* dialog = t.engine().FindFirst<PurchaseConfirmDialog>();
                       ASSERT_NE(dialog, nullptr);
                       EXPECT_FALSE(dialog->panel->activeInScene());
                   }},
        EscapeCase{"GunShopGoesBackToTheMenu", [](EscapeRoute& t) { t.LaunchInto("GunSelection"); },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "FirstScene"); }},
        EscapeCase{"GunShopPopUpCloses",
                   [](EscapeRoute& t) {
                       t.LaunchInto("GunSelection");
                       GunSelection& shop = *GunSelection::delegateObj;
                       shop.ShowGunInfo(7);
                       shop.BuyGun(1);  // far too dear on a fresh save
                       t.engine().Step();
                       // This pop-up belongs to GunSelection and is not one of the Monitor's
                       // alerts, so the case covers a layer that the alert cases do not.
                       ASSERT_TRUE(t.Shown(shop.image_alerts[0]));
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.Shown(GunSelection::delegateObj->image_alerts[0]));
                       EXPECT_EQ(t.Scene(), "GunSelection");
                   }},
        EscapeCase{"LevelMapGoesBackToTheGunShop",
                   [](EscapeRoute& t) { t.LaunchInto("AreaScene"); },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "GunSelection"); }},
        EscapeCase{"LevelPauses", [](EscapeRoute& t) { t.EnterLevel(); },
                   [](EscapeRoute& t) {
                       EXPECT_EQ(Monitor::gameStatus, 10);
                       EXPECT_TRUE(t.Shown(t.Hub().pauseMenu));
                   }},
        EscapeCase{"PauseResumes", [](EscapeRoute& t) { t.Pause(); },
                   [](EscapeRoute& t) {
                       EXPECT_EQ(Monitor::gameStatus, 1);
                       EXPECT_FALSE(t.Shown(t.Hub().pauseMenu));
                   }},
        EscapeCase{"PauseSettingsCloseFirst",
                   [](EscapeRoute& t) {
                       t.Pause();
                       t.OpenSettings();
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.SettingsShown());
                       // The settings lie over the pause menu, so the press closes them alone;
                       // resuming takes another one, as in PauseResumes.
                       EXPECT_EQ(Monitor::gameStatus, 10) << "still paused";
                   }},
        EscapeCase{"LeaveConfirmStaysInTheLevel",
                   [](EscapeRoute& t) {
                       t.Pause();
                       t.Alert(6);
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert333));
                   },
                   [](EscapeRoute& t) {
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert333));
                       // Esc answers the question with staying: the dialog goes and the level's
                       // scene remains.
                       EXPECT_EQ(t.Scene(), "Level_1");
                   }},
        EscapeCase{"LowAmmoDialogTakesTheWayToTheGunShop",
                   [](EscapeRoute& t) {
                       t.EnterLevel();
                       t.Alert(8);
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert444));
                   },
                   [](EscapeRoute& t) {
                       // Unlike the alert over the cash shop, this dialog is not just dismissed:
                       // Esc follows its way out to GunSelection, and the dialog must not linger
                       // over the new scene.
                       EXPECT_EQ(t.Scene(), "GunSelection");
                       EXPECT_FALSE(t.Shown(t.Hub().responseAlert444));
                   }},
        EscapeCase{"NotEnoughCashTakesTheWayToTheGunShop",
                   [](EscapeRoute& t) {
                       t.EnterLevel();
                       t.Alert(12);
                       ASSERT_TRUE(t.Shown(t.Hub().responseAlert666));
                   },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "GunSelection"); }},
        EscapeCase{"LevelClearGoesToTheMenu",
                   [](EscapeRoute& t) {
                       t.EnterLevel();
                       // Writing 21 ends the level as won without playing it; the win menu comes
                       // up within the next two frames.
                       Monitor::gameStatus = 21;
                       t.engine().StepFrames(2);
                       ASSERT_TRUE(t.Shown(t.Hub().gameWinMenu));
                   },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "FirstScene"); }},
        EscapeCase{"WreckedGoesToTheMenu",
                   [](EscapeRoute& t) {
                       t.EnterLevel();
                       // The lost counterpart of 21: it brings up gameLooseMenu, and Esc leads
                       // from there to the same FirstScene.
                       Monitor::gameStatus = 23;
                       t.engine().StepFrames(2);
                       ASSERT_TRUE(t.Shown(t.Hub().gameLooseMenu));
                   },
                   [](EscapeRoute& t) { EXPECT_EQ(t.Scene(), "FirstScene"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
