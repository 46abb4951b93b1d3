/*
 * Runs purchases from request to credited balance against a scripted store. A test normally calls
 * Open, which installs the store, loads a small scene and waits for the connection; it then makes
 * a request through CashPackRequest, JCBridge or GamePlay and steps frames so that the answer can
 * arrive. Results are read from the stored settings and from static members of Monitor, JCBridge
 * and LocalBillingManager, which is why no test needs a handle on the hub or the bridge. The order
 * matters: checks placed before the frames are stepped show what the request does by itself, and
 * those after show what the answer does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "monetisation/CashPackRequest.h"
#include "monetisation/JCBridge.h"
#include "monetisation/LocalBillingManager.h"
#include "platform/core/Engine.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "play/GamePlay.h"
#include "scenes/HubCanvas.h"
#include "scenes/PurchaseTemplates.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"

namespace {

using Answer = lf::ScriptedPurchaseService::Answer;

// A scene with the hub and the purchase objects only, on a scripted store selling the
// game's own catalogue; launched and connected.
class PurchaseFlowTest : public GameFixture {
protected:
    // Returns void because ASSERT_TRUE leaves the enclosing function with a plain return, which
    // gtest allows only in void functions.
    void Open(Answer answer, bool connectionFails = false) {
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        ASSERT_TRUE(catalogue) << catalogue.error().message;
        Open(std::move(*catalogue), answer, connectionFails);
    }
    void Open(lf::StoreCatalogue catalogue, Answer answer, bool connectionFails = false) {
        auto store = std::make_unique<lf::ScriptedPurchaseService>(std::move(catalogue), answer);
        // The raw pointer has to be taken before the move below, which hands ownership to the
        // engine and leaves the local unique_ptr empty.
        store_ = store.get();
        engine().Add<lf::PurchaseService>(std::move(store));
        // Set before the scene is loaded, since the manager makes its one connection attempt
        // during the step at the end of Open; a later change would miss it.
        store_->SetConnectionFails(connectionFails);
        // Registered by name so that a test can load the same scene a second time and see what
        // survives the change.
        engine().scenes().Register("StoreOnly", [](lf::Engine& e) {
            e.Spawn(HubCanvas::Template());
            e.Spawn(PurchaseTemplates::Bridge());
            e.Spawn(PurchaseTemplates::Manager());
        });
        engine().LoadSceneNow("StoreOnly");
        // 0.3 s leaves a margin over the 0.1 s delay, so a test starts with the connection already
        // answered, whether it succeeded or failed.
        engine().StepSeconds(0.3);  // the manager connects 0.1 s after it wakes
    }
    // Reads the stored value rather than Monitor::score, so a credit that only reached the display
    // would not pass. It reads 0 in a test that has stored no balance.
    int Balance() { return settings().GetInt(StoredKeys::availableBalance); }

    // Borrowed from the engine, which owns the store. It is null until Open has run.
    lf::ScriptedPurchaseService* store_ = nullptr;
};

TEST_F(PurchaseFlowTest, TheManagerConnectsOnceATenthOfASecondAfterItWakes) {
    Open(Answer::cancel);
    EXPECT_EQ(store_->connectRequests(), 1);
    EXPECT_TRUE(LocalBillingManager::isBillingConnected);
    EXPECT_TRUE(log().Contains("connection true"));
    // Three more seconds, many times the 0.1 s delay, would expose a connection timer that
    // repeats.
    engine().StepSeconds(3);
    EXPECT_EQ(store_->connectRequests(), 1);
}

TEST_F(PurchaseFlowTest, TheLevelsOwnPurchaseAsksForPackOneAsAnInPlayRequest) {
    Open(Answer::succeed);
    lf::SceneObject& level = engine().CreateObject("GamePlay");
    level.SetActiveFlag(false);  // the request only; no level to set up
    level.Add<GamePlay>().BuyInApp();
    // No frame has been stepped yet, so both values must be set inside BuyInApp itself. The
    // store's list of requests is checked only after the frames.
    EXPECT_EQ(Monitor::alertStatus, 1);
    EXPECT_EQ(JCBridge::inAppRequest, 1);
    engine().StepFrames(3);
    EXPECT_EQ(store_->purchaseRequests(), std::vector<int>{1});
}

// One row of the outcome table: the scripted answer, the pack asked for, and what the balance and
// the response alert must show afterwards.
struct Outcome {
    Answer answer;
    int pack;
    int balanceAfter;  // from 1000
    const char* heading;
    const char* description;
};

class PurchaseOutcomeTest : public PurchaseFlowTest,
                            public ::testing::WithParamInterface<Outcome> {};

TEST_P(PurchaseOutcomeTest, ThePackIsCreditedAndStoredOrThePlayerToldItWasNot) {
    const Outcome o = GetParam();
    Open(o.answer);
    // A start other than zero tells adding from overwriting: pack 1 must end at 1000 + 15000 =
    // 16000, not at 15000. It is stored before the request so that the credit finds it.
    settings().SetInt(StoredKeys::availableBalance, 1000);
    CashPackRequest::buyThisGemPack(o.pack);
    EXPECT_EQ(Monitor::alertStatus, 1) << "the loading image while the store works";
    EXPECT_EQ(JCBridge::inAppInProgress, 1);
    EXPECT_EQ(Balance(), 1000) << "nothing is credited inside the request";
    // Three frames cover the store's answer, the credit and the hub's step from asking for the
    // response alert to showing it.
    engine().StepFrames(3);
    EXPECT_EQ(store_->purchaseRequests(), std::vector<int>{o.pack});
    EXPECT_EQ(Balance(), o.balanceAfter);
    // The score follows the balance only on a credit. After a failed or cancelled purchase it
    // stays 0 even though 1000 is stored.
    EXPECT_EQ(Monitor::score, o.answer == Answer::succeed ? o.balanceAfter : 0);
    EXPECT_EQ(Monitor::responseHeading, o.heading);
    EXPECT_EQ(Monitor::responseDescription, o.description);
    EXPECT_EQ(Monitor::alertStatus, 5) << "the response alert, asked for and shown by the hub";
    // Both flags must be down again whatever the answer was; a progress flag left up would make
    // the next purchase be ignored.
    EXPECT_EQ(JCBridge::inAppInProgress, 0);
    EXPECT_EQ(JCBridge::inAppResponse, 0);
}

// A failed and a cancelled purchase share one wording and leave the 1000 untouched, so the player
// sees no difference between them.
INSTANTIATE_TEST_SUITE_P(
    Answers, PurchaseOutcomeTest,
    ::testing::Values(
        Outcome{Answer::succeed, 1, 16000, "Purchase Successful!", "15000 keys pack purchased."},
        Outcome{Answer::succeed, 2, 46000, "Purchase Successful!", "45000 keys pack purchased."},
        Outcome{Answer::succeed, 3, 86000, "Purchase Successful!", "85000 keys pack purchased."},
        Outcome{Answer::succeed, 4, 151000, "Purchase Successful!", "150000 keys pack purchased."},
        Outcome{Answer::fail, 3, 1000, "Purchase Unsuccessful!",
                "No money was removed\nfrom Your Account."},
        Outcome{Answer::cancel, 2, 1000, "Purchase Unsuccessful!",
                "No money was removed\nfrom Your Account."}),
    [](const auto& info) {
        // gtest needs test names that are unique and made of letters, digits and underscores.
        // Answer and pack together give names such as SucceededPack1 and CancelledPack2, so two
        // rows with the same pair would clash.
        const Outcome& o = info.param;
        const char* answer = o.answer == Answer::succeed ? "Succeeded"
                             : o.answer == Answer::fail  ? "Failed"
                                                         : "Cancelled";
        return std::string(answer) + "Pack" + std::to_string(o.pack);
    });

// Thousands of packs bring the balance to the int limit; a credit past it adds what fits
// and says so, instead of announcing a pack that was not added.
struct AtTheCap {
    // Stored before the purchase and written as a distance below the limit, so the room left is
    // easy to read: kCap - 1000 leaves room for 1000.
    int balance;
    int pack;
    int balanceAfter;
    const char* heading;
    const char* description;
};

class CashCapTest : public PurchaseFlowTest, public ::testing::WithParamInterface<AtTheCap> {};

TEST_P(CashCapTest, ACreditPastTheLimitAddsWhatFitsAndSaysSo) {
    const AtTheCap c = GetParam();
    Open(Answer::succeed);
    settings().SetInt(StoredKeys::availableBalance, c.balance);
    CashPackRequest::buyThisGemPack(c.pack);
    engine().StepFrames(3);
    EXPECT_EQ(Balance(), c.balanceAfter);
    // Here the score is compared in each case, even when nothing was added, because the store did
    // answer with success.
    EXPECT_EQ(Monitor::score, c.balanceAfter);
    EXPECT_EQ(Monitor::responseHeading, c.heading);
    EXPECT_EQ(Monitor::responseDescription, c.description);
}

// Adding to this value would overflow a signed int, which is undefined in C++, so the rows
// subtract from it and never add.
constexpr int kCap = std::numeric_limits<int>::max();
// Names are picked by row position, so kNames must keep the order of the rows below and have an
// entry for each of them.
std::string CapCaseName(const ::testing::TestParamInfo<AtTheCap>& info) {
    static const char* kNames[] = {"AWholePackFits", "PartOfAPackFits", "NothingFits"};
    return kNames[info.index];
}

// The rows stand on both sides of the boundary. With 150000 of room, pack 4 lands exactly on the
// limit and still counts as a full purchase; with 1000 of room the same pack adds 1000 and the
// text names both numbers; with no room the text says nothing was added.
INSTANTIATE_TEST_SUITE_P(
    Cap, CashCapTest,
    ::testing::Values(AtTheCap{kCap - 150000, 4, kCap, "Purchase Successful!",
                               "150000 keys pack purchased."},
                      AtTheCap{kCap - 1000, 4, kCap, "Cash Limit Reached!",
                               "1000 of the 150000 keys were added:\nyour cash is at its limit."},
                      AtTheCap{kCap, 2, kCap, "Cash Limit Reached!",
                               "Your cash is at its limit:\nnothing was added."}),
    CapCaseName);

// The store's catalogue is the one source of what a pack credits.
TEST_F(PurchaseFlowTest, APackCreditsTheCashItsCatalogueEntryGives) {
    // The cash amounts differ from those of the game's own packs, so amounts fixed in the code
    // instead of read from the catalogue would fail here.
    auto catalogue = lf::StoreCatalogue::Parse(
        R"({"products": [{"id": "a", "cash": 100, "price": 0.5}, {"id": "b", "cash": 250, "price": 1},
                         {"id": "c", "cash": 999, "price": 2}]})");
    ASSERT_TRUE(catalogue) << catalogue.error().message;
    Open(std::move(*catalogue), Answer::succeed);
    // Positions count from 1, so slot 0 stays 0, the three products fill slots 1 to 3 and the rest
    // of the ten slots keep 0.
    EXPECT_EQ(Monitor::inAppCashGiven, (std::vector<int>{0, 100, 250, 999, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Monitor::inAppGemsPrice, (std::vector<float>{0, 0.5f, 1, 2, 0, 0, 0, 0, 0, 0}));
    settings().SetInt(StoredKeys::availableBalance, 1000);
    CashPackRequest::buyThisGemPack(2);
    engine().StepFrames(3);
    // Pack 2 is the second entry, "b", worth 250: 1000 + 250 = 1250.
    EXPECT_EQ(Balance(), 1250);
    EXPECT_EQ(Monitor::responseDescription, "250 keys pack purchased.");
}

TEST_F(PurchaseFlowTest, ASecondRequestBeforeTheAnswerIsIgnoredEvenForAnotherPack) {
    Open(Answer::succeed);
    CashPackRequest::buyThisGemPack(2);
    // Dropped, not queued: the store sees only pack 2 and the balance ends at 45000, where both
    // packs would have made 195000.
    CashPackRequest::buyThisGemPack(4);
    engine().StepFrames(3);
    EXPECT_EQ(store_->purchaseRequests(), std::vector<int>{2});
    EXPECT_EQ(Balance(), 45000);
}

TEST_F(PurchaseFlowTest, PositionsOutsideTheCatalogueReachNoStoreAndChangeNothing) {
    Open(Answer::succeed);
    int raised = 0;
    // Counting the event shows that a bad position is refused before the event is raised, not
    // merely turned down later by the store.
    JCBridge::OnBuyInAppNumber.Add([&](int) { ++raised; });
    // The catalogue holds five products: the four packs and the end of adverts.
    for (int position : {0, 6, -1}) {
        // 0 is just below the first position, 6 just past the fifth, and -1 is negative. The
        // progress flag must stay down for them, or it would block the next real request.
        JCBridge::BuyInAppNumber(position);
        EXPECT_EQ(JCBridge::inAppInProgress, 0) << position;
    }
    engine().StepFrames(3);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(store_->purchaseRequests().empty());
    EXPECT_EQ(Balance(), 0);
}

TEST_F(PurchaseFlowTest, ANeverAnsweredRequestIsGivenUpAfterItsTimeAndThePlayerTold) {
    Open(Answer::never);
    // Cleared first so that the in-level path can be followed: 1 once the request is made, 2 once
    // it has ended.
    Monitor::inappPurchaseLocation = 0;
    CashPackRequest::buyThisGemPackRunTime(1);
    EXPECT_EQ(Monitor::inappPurchaseLocation, 1);
    engine().StepSeconds(19);
    EXPECT_EQ(JCBridge::inAppInProgress, 1) << "still waiting within the timeout";
    // 19 s is still inside the wait and 19 + 2 = 21 s is past it, so the timeout is held between
    // those two without being tied to an exact frame.
    engine().StepSeconds(2);
    EXPECT_EQ(JCBridge::inAppInProgress, 0);
    EXPECT_EQ(Monitor::responseHeading, "No Answer From Store");
    EXPECT_EQ(Monitor::alertStatus, 5) << "the response alert, asked for and shown by the hub";
    EXPECT_EQ(Monitor::inappPurchaseLocation, 2);
    EXPECT_EQ(Balance(), 0);
    // The store is usable again.
    store_->SetAnswer(Answer::succeed);
    // This goes through only because giving up lowered the progress flag; otherwise it would be
    // ignored as a second request.
    CashPackRequest::buyThisGemPack(2);
    engine().StepFrames(3);
    EXPECT_EQ(Balance(), 45000);
}

TEST_F(PurchaseFlowTest, AFailedConnectionShowsConnectionFailedAndSendsNoRequest) {
    Open(Answer::succeed, /*connectionFails=*/true);
    EXPECT_FALSE(LocalBillingManager::isBillingConnected);
    for (bool inLevel : {false, true}) {
        // Reset in each round, because the hub's request must leave the value at 0 while the
        // in-level one must move it to 2.
        Monitor::inappPurchaseLocation = 0;
        if (inLevel)
            CashPackRequest::buyThisGemPackRunTime(1);
        else
            CashPackRequest::buyThisGemPack(3);
        // No frame is stepped between the request and these checks, so the refusal is made inside
        // the call. That is also why the alert is still 4, asked for, and not yet 5, shown by the
        // hub.
        EXPECT_EQ(Monitor::responseHeading, "Connection Failed!");
        EXPECT_EQ(Monitor::responseDescription,
                  "Check your internet connection\n and try again later.");
        EXPECT_EQ(Monitor::alertStatus, 4) << "the response alert, asked for at once";
        EXPECT_EQ(Monitor::inappPurchaseLocation, inLevel ? 2 : 0);
    }
    engine().StepSeconds(3);
    EXPECT_EQ(store_->connectRequests(), 1) << "the same manager does not ask again";
    EXPECT_TRUE(store_->purchaseRequests().empty());
}

TEST_F(PurchaseFlowTest, AProductTheCatalogueDoesNotHoldCreditsNothingButSaysSuccessful) {
    Open(Answer::succeed);
    // The credit follows the product named in the answer, not the pack asked for; pack 2 by itself
    // would have given 45000.
    store_->SetAnsweredProduct("someone_elses_pack");
    CashPackRequest::buyThisGemPack(2);
    engine().StepFrames(3);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Monitor::responseHeading, "Purchase Successful!");
    EXPECT_EQ(Monitor::responseDescription, "0 keys pack purchased.");
}

TEST_F(PurchaseFlowTest, ASceneLoadKeepsOnePurchaseObjectAndCreditsOnce) {
    Open(Answer::succeed);
    // The scene spawns its objects again, so a manager kept from the first load would now have a
    // twin. The two frames let the surplus one go before they are counted.
    engine().LoadSceneNow("StoreOnly");
    engine().StepFrames(2);
    EXPECT_EQ(engine().FindEvery<LocalBillingManager>().size(), 1u);
    CashPackRequest::buyThisGemPack(1);
    engine().LoadScene("StoreOnly");  // the answer arrives after the load
    engine().StepFrames(3);
    // Two listening managers would have credited 30000. The single connect request also shows that
    // the surviving one did not connect afresh.
    EXPECT_EQ(Balance(), 15000);
    EXPECT_EQ(JCBridge::inAppInProgress, 0);
    EXPECT_EQ(store_->connectRequests(), 1);
}

TEST_F(PurchaseFlowTest, TheCatalogueSellsThePacksTheHubCredits) {
    Open(Answer::cancel);
    const lf::StoreCatalogue& catalogue = store_->catalogue();
    // An ASSERT, not an EXPECT, because the lookups below need all five positions to exist.
    ASSERT_EQ(catalogue.size(), 5);
    // The advert removal comes after the packs, so the packs keep positions 1 to 4.
    EXPECT_EQ(catalogue.At(5).id, "remove_ads");
    EXPECT_EQ(catalogue.At(5).cash, 0);
    for (int pack = 1; pack <= 4; ++pack) {
        EXPECT_EQ(catalogue.At(pack).cash, Monitor::inAppCashGiven.at(pack)) << pack;
        EXPECT_FLOAT_EQ(static_cast<float>(catalogue.At(pack).price),
                        Monitor::inAppGemsPrice.at(pack))
            << pack;
    }
}

// Does not call Open: the events must be safe to raise with no scene or store present. A count of
// 1 is the handler that does nothing; OnContinueAdRewarded is the exception and starts with none.
TEST_F(PurchaseFlowTest, BridgeEventsStartWithAHandlerThatDoesNothing) {
    JCBridge::OnRemoveAds.Raise();
    JCBridge::OnLaunchAdInterstitial.Raise();
    JCBridge::OnLaunchRewardVideoAd.Raise();
    JCBridge::OnBuyInAppNumber.Raise(1);
    JCBridge::OnBuyInAppRequest.Raise();
    EXPECT_EQ(JCBridge::OnRemoveAds.HandlerCount(), 1u);
    EXPECT_EQ(JCBridge::OnContinueAdRewarded.HandlerCount(), 0u);
    EXPECT_EQ(LocalBillingManager::OnInAppPurchasedCompleted.HandlerCount(), 1u);
}

TEST_F(PurchaseFlowTest, RemovingAdvertsStoresBothFlagsAndStopsInterstitials) {
    Open(Answer::cancel);
    int interstitials = 0, videos = 0, removals = 0;
    JCBridge::OnLaunchAdInterstitial.Add([&] { ++interstitials; });
    JCBridge::OnLaunchRewardVideoAd.Add([&] { ++videos; });
    JCBridge::OnRemoveAds.Add([&] { ++removals; });
    JCBridge::LaunchAdInterstitial();
    EXPECT_EQ(interstitials, 1);
    // Called twice to show that the event is raised on each call while the stored flags stay at 1
    // rather than counting up.
    for (int i = 0; i < 2; ++i) JCBridge::RemoveAds();
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(settings().GetInt(StoredKeys::isAdsRemoved), 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo), 1);
    JCBridge::LaunchAdInterstitial();
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(log().Contains("Already Ads Removed "));
    // Removing adverts stops interstitials only; a reward video still launches.
    JCBridge::LaunchRewardVideoAd();
    EXPECT_EQ(videos, 1);
}

TEST_F(PurchaseFlowTest, ASceneLoadClearsTheRequestFlagsButNotThePurchaseInProgress) {
    // With no answer coming, the purchase stays open across the load, so a cleared progress flag
    // could only be the load's doing.
    Open(Answer::never);
    CashPackRequest::buyThisGemPack(1);
    JCBridge::inAppRequest = 1;
    JCBridge::lbLaunch = true;
    JCBridge::SubmitScore(2, 300);
    engine().LoadScene("StoreOnly");
    engine().StepFrames(2);
    EXPECT_EQ(JCBridge::inAppRequest, 0);
    EXPECT_FALSE(JCBridge::lbLaunch);
    EXPECT_EQ(JCBridge::lbScore, 0);
    // Were this cleared too, a second purchase could start while the first is still waiting for
    // its answer.
    EXPECT_EQ(JCBridge::inAppInProgress, 1);
}

}  // namespace

namespace {

// The end of adverts is bought like a pack but grants no cash; its answer may arrive after
// the player has moved on to a scene without a bridge (the gun shop), and must still be kept.
TEST_F(PurchaseFlowTest, BoughtRemovalIsStoredEvenWhenItsAnswerFindsNoBridge) {
    Open(Answer::succeed);
    // The manager is present but the bridge is not, so storing the removal must not depend on a
    // bridge receiving the answer.
    engine().scenes().Register("NoBridge", [](lf::Engine& e) {
        e.Spawn(HubCanvas::Template());
        e.Spawn(PurchaseTemplates::Manager());
    });
    settings().SetInt(StoredKeys::availableBalance, 1000);
    // Position 5 is the advert removal, which comes after the four packs.
    CashPackRequest::buyThisGemPack(5);
    engine().LoadSceneNow("NoBridge");  // the answer comes after the load
    engine().StepFrames(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::isAdsRemoved), 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo), 1);
    // The static copy has to change along with the two stored flags, so the removal holds at once
    // as well as after a restart.
    EXPECT_EQ(JCBridge::isAdsRemovedVal, 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 1000) << "no cash for it";
    EXPECT_EQ(Monitor::responseHeading, "Adverts Removed!");
}

}  // namespace
