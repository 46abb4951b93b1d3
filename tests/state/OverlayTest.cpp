/*
 * Drives the hub's overlays by writing alert and game codes into Monitor, stepping the engine and
 * looking at which panels are active. A code is a request that takes effect in the next step, so
 * nothing can be checked between writing it and stepping. Launch comes first in each test because
 * the hub exists only from then on. The last tests cover the play buttons, which depend on a
 * stored first-run flag, and the two door frames, which slide by the size of the screen.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/gui/UiRawImage.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class OverlayTest : public GameFixture {
protected:
    // Dereferences the shared hub reference, so it may be called only after Launch.
    Monitor& Hub() { return *Monitor::delegateObject; }
    // An unset reference counts as not shown.
    static bool Shown(const lf::Ref<lf::SceneObject>& o) { return o && o->activeFlag(); }
    // The order is part of the test: index i belongs to alert code 2 * i + 2, so code 6 means
    // index 2, responseAlert333. Request::dialog counts by this list.
    std::vector<lf::Ref<lf::SceneObject>> Dialogs() {
        Monitor& h = Hub();
        return {h.responseAlert,    h.responseAlert222, h.responseAlert333, h.responseAlert444,
                h.responseAlert555, h.responseAlert666, h.responseAlert777, h.responseAlert888};
    }
};

struct Request {
    int code;
    int dialog;  // index among the eight dialogs
};

class AlertRequest : public OverlayTest, public ::testing::WithParamInterface<Request> {};

// An even request is shown by the next frame step, alone over the backdrop, and becomes
// the odd code after it; the dialog stays while the code is odd.
TEST_P(AlertRequest, ShowsItsDialogAloneAndAcknowledges) {
    Launch();
    Monitor::alertStatus = GetParam().code;
    engine().Step();
    // The odd code is the acknowledgement, for example 4 becomes 5, and it keeps the dialog up
    // without asking for it again.
    EXPECT_EQ(Monitor::alertStatus, GetParam().code + 1);
    auto dialogs = Dialogs();
    for (int i = 0; i < static_cast<int>(dialogs.size()); ++i)
        EXPECT_EQ(Shown(dialogs[i]), i == GetParam().dialog) << "dialog " << i;
    EXPECT_TRUE(Shown(Hub().blackBg));
    EXPECT_FALSE(Shown(Hub().loadingBg));
    engine().StepFrames(5);
    EXPECT_TRUE(Shown(dialogs[GetParam().dialog])) << "up while the code is odd";
    // Code 0 hides the dialog here because the game is in a menu; InALevelADialogStaysUntilPutAway
    // shows that it does not during play.
    Monitor::alertStatus = 0;
    engine().Step();
    EXPECT_FALSE(Shown(dialogs[GetParam().dialog])) << "the menu's hide rule puts it away";
    EXPECT_FALSE(Shown(Hub().blackBg));
}

// A new dialog needs a pair here and an entry in Dialogs(). The last argument names each case
// after its code, such as Code2; GoogleTest requires these names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, AlertRequest,
                         ::testing::Values(Request{2, 0}, Request{4, 1}, Request{6, 2},
                                           Request{8, 3}, Request{10, 4}, Request{12, 5},
                                           Request{14, 6}, Request{16, 7}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST_F(OverlayTest, TheLoadingImageShowsForOneStepInAMenu) {
    Launch();
    // Unlike the odd codes that follow a dialog, 1 is a request in its own right. The step that
    // shows the image also sets the code to 0, and the step after that hides it.
    Monitor::alertStatus = 1;
    engine().Step();
    EXPECT_EQ(Monitor::alertStatus, 0);
    EXPECT_TRUE(Shown(Hub().loadingBg));
    engine().Step();
    EXPECT_FALSE(Shown(Hub().loadingBg));
}

TEST_F(OverlayTest, TheHoldCodeLeavesEveryOverlayAsItIs) {
    Launch();
    Monitor::alertStatus = 4;
    engine().Step();
    // Replaces the 5 left by the request for dialog 4. The hold code is not consumed: it still
    // reads 11111 three steps later, and the dialog that was up stays up.
    Monitor::alertStatus = 11111;
    engine().StepFrames(3);
    EXPECT_TRUE(Shown(Hub().responseAlert222));
    EXPECT_EQ(Monitor::alertStatus, 11111);
}

TEST_F(OverlayTest, InALevelADialogStaysUntilPutAway) {
    Launch();
    // Game status 1 means play, where alert code 0 no longer hides a dialog; only OffAllAlerts
    // does.
    Monitor::gameStatus = 1;
    Monitor::alertStatus = 4;
    engine().Step();
    Monitor::alertStatus = 0;
    engine().StepFrames(3);
    EXPECT_TRUE(Shown(Hub().responseAlert222));
    Hub().OffAllAlerts();
    EXPECT_FALSE(Shown(Hub().responseAlert222));
}

TEST_F(OverlayTest, GameCodesSwitchThePanels) {
    Launch();
    Monitor& h = Hub();
    Monitor::gameStatus = 10;
    engine().Step();
    EXPECT_TRUE(Shown(h.pauseMenu));
    EXPECT_TRUE(Monitor::isShowingAd);
    // Hidden by hand with no new code written, so the next step would bring it back if the panel
    // were shown on every frame.
    h.pauseMenu->SetActiveFlag(false);
    engine().Step();
    EXPECT_FALSE(Shown(h.pauseMenu)) << "the pause panel is shown once";
    Monitor::gameStatusFlag = false;
    Monitor::gameStatus = 1;
    engine().Step();
    EXPECT_TRUE(Shown(h.gameplayInterface));
    EXPECT_FALSE(Monitor::isShowingAd) << "back in play the occasion closes";
    // Losing swaps the play interface for the loss menu and marks the player as gameOver in the
    // same step.
    Monitor::gameStatus = 23;
    engine().Step();
    EXPECT_TRUE(Shown(h.gameLooseMenu));
    EXPECT_FALSE(Shown(h.gameplayInterface));
    EXPECT_EQ(Monitor::playerStatus, Monitor::PlayerStatus::gameOver);
    Monitor::gameStatus = 0;
    engine().Step();
    EXPECT_FALSE(Shown(h.gameLooseMenu));
}

TEST_F(OverlayTest, FirstRunShowsOnlyPlayAndLaterRunsContinueAndPlay) {
    // The flag firstTimeFlag1111 is absent at this launch and stored as 1 by it, so the next
    // launch takes the branch tested in ALaterRunShowsContinueAndPlay.
    Launch();
    EXPECT_TRUE(Hub().onlyPlayButton->object().activeFlag());
    EXPECT_FALSE(Hub().continue_Play_Buttons->object().activeFlag());
    EXPECT_TRUE(Hub().shopButton->object().activeInScene()) << "the shop is open";
    EXPECT_EQ(settings().GetInt("firstTimeFlag1111"), 1);
}

TEST_F(OverlayTest, ALaterRunShowsContinueAndPlay) {
    settings().SetInt("firstTimeFlag1111", 1);
    Launch();
    EXPECT_FALSE(Hub().onlyPlayButton->object().activeFlag());
    EXPECT_TRUE(Hub().continue_Play_Buttons->object().activeFlag());
}

TEST_F(OverlayTest, TheDoorsOpenSidewaysByTheScreenWidth) {
    Launch();
    // Launch starts the doors opening by itself; 0.6 seconds is their full travel.
    engine().StepSeconds(0.6);
    glm::vec3 centre = Hub().transform().position();
    float w = static_cast<float>(engine().screen().width);
    EXPECT_FLOAT_EQ(Hub().leftFrame->transform().position().x, centre.x - w);
    EXPECT_FLOAT_EQ(Hub().rightFrame->transform().position().x, centre.x + w);
    Hub().closeDoor();
    engine().StepSeconds(0.6);
    // Closed, the left frame is back at the middle of the screen: 640 for a width of 1280.
    EXPECT_FLOAT_EQ(Hub().leftFrame->transform().position().x, w / 2);
    // Has to change before openDoor for that move to go up and down: the left frame gains the
    // screen height in y and the right one loses it.
    Hub().isFrameHorizontal = false;
    Hub().openDoor();
    engine().StepSeconds(0.6);
    float h = static_cast<float>(engine().screen().height);
    EXPECT_FLOAT_EQ(Hub().leftFrame->transform().position().y, centre.y + h);
    EXPECT_FLOAT_EQ(Hub().rightFrame->transform().position().y, centre.y - h);
}

}  // namespace
