/*
 * Drives the scripted and the desktop store through an engine whose frames are stepped by hand. A
 * test installs a store with Use, which hooks recorders to its two events, then connects, asks for
 * a purchase and steps on; the answers land in purchases_ and connects_. The recurring rule is
 * that a request returns first and its result comes in a later frame. Positions count from 1 into
 * the two-product catalogue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/store/DesktopPurchaseService.h"
#include "platform/store/ScriptedPurchaseService.h"

namespace {

using lf::PurchaseResult;
using Answer = lf::ScriptedPurchaseService::Answer;

lf::StoreCatalogue TwoProducts() {
    return lf::StoreCatalogue({{"small", 100, 0.99}, {"big", 500, 1.99}});
}

// An engine with one store, and every answer the store gave, with the frame it came in.
class PurchaseServiceTest : public ::testing::Test {
protected:
    template <class Store>
    Store& Use(std::unique_ptr<Store> made) {
        // Taken while made still owns the store; the next line hands that ownership to the engine,
        // and the tests keep working through this reference.
        Store& store = *made;
        engine_.Add<lf::PurchaseService>(std::move(made));
        // The frame count is read when the event fires, so a test can compare it with the count at
        // the time of the request.
        store.OnPurchaseFinished.Add([this](const PurchaseResult& r) {
            purchases_.push_back({engine_.time().frameCount(), r});
        });
        store.OnConnectFinished.Add([this](const lf::ConnectResult& r) {
            connects_.push_back({engine_.time().frameCount(), r.success});
        });
        return store;
    }
    // Connects and runs the frame the answer comes in.
    void ConnectNow(lf::PurchaseService& store) {
        store.Connect();
        engine_.Step();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(store.IsConnected());
    }

    lf::Engine engine_{lf::Services{}};
    std::vector<std::pair<std::int64_t, PurchaseResult>> purchases_;
    std::vector<std::pair<std::int64_t, bool>> connects_;
};

TEST_F(PurchaseServiceTest, ScriptedAnswersComeInTheNextFrameNeverInTheCall) {
    struct Case {
        Answer answer;
        std::optional<bool> success;  // none: never answered
    };
    for (Case c : {Case{Answer::succeed, true}, Case{Answer::cancel, false},
                   Case{Answer::fail, false}, Case{Answer::never, std::nullopt}}) {
        // The fixture lives through all four cases, so the answers of the case before must go
        // first.
        purchases_.clear();
        auto& store = Use(std::make_unique<lf::ScriptedPurchaseService>(TwoProducts(), c.answer));
        ConnectNow(store);
        engine_.Step();
        const std::int64_t asked = engine_.time().frameCount();
        ASSERT_TRUE(store.Purchase(2));
        EXPECT_TRUE(purchases_.empty()) << "answered inside the call";
        // Five frames, not one: a store that should stay silent gets time to answer wrongly, and a
        // second answer would break the size check below.
        engine_.StepFrames(5);
        if (!c.success) {
            EXPECT_TRUE(purchases_.empty());
            continue;
        }
        ASSERT_EQ(purchases_.size(), 1u);
        // Asked at count 10, the answer must carry 11, even though the frames up to 15 have run by
        // now.
        EXPECT_EQ(purchases_[0].first, asked + 1);
        EXPECT_EQ(purchases_[0].second.success, *c.success);
        EXPECT_EQ(purchases_[0].second.productId, "big");
        // The store logs the position it was asked for, not the product's identifier.
        EXPECT_EQ(store.purchaseRequests(), std::vector<int>{2});
    }
}

TEST_F(PurchaseServiceTest, UnknownPositionsAndAStoreNotConnectedAreRefusedWithoutARequest) {
    auto& store =
        Use(std::make_unique<lf::ScriptedPurchaseService>(TwoProducts(), Answer::succeed));
    EXPECT_FALSE(store.Purchase(1)) << "not connected yet";
    ConnectNow(store);
    // With two products the valid positions are 1 and 2, so 0 and 3 are the nearest wrong ones on
    // either side.
    for (int position : {0, 3, -2}) {
        lf::Status refused = store.Purchase(position);
        ASSERT_FALSE(refused) << position;
        EXPECT_NE(refused.error().message.find("no product at position"), std::string::npos);
    }
    // Gives a late answer to a refused call the time to show up.
    engine_.StepFrames(3);
    EXPECT_TRUE(store.purchaseRequests().empty());
    EXPECT_TRUE(purchases_.empty());
}

TEST_F(PurchaseServiceTest, AConnectionThatFailsLeavesTheStoreClosed) {
    auto& store = Use(std::make_unique<lf::ScriptedPurchaseService>(TwoProducts()));
    store.SetConnectionFails(true);
    store.Connect();
    // A failed connection is reported like a good one: through the event, a frame after the call.
    EXPECT_TRUE(connects_.empty());
    engine_.Step();
    ASSERT_EQ(connects_.size(), 1u);
    EXPECT_FALSE(connects_[0].second);
    EXPECT_FALSE(store.IsConnected());
    EXPECT_FALSE(store.Purchase(1));
}

TEST_F(PurchaseServiceTest, DesktopStoreWaitsForThePlayerThenAnswersInALaterFrame) {
    for (bool confirmed : {true, false}) {
        purchases_.clear();
        auto& store = Use(std::make_unique<lf::DesktopPurchaseService>(TwoProducts()));
        ConnectNow(store);
        ASSERT_TRUE(store.Purchase(1));
        engine_.StepFrames(30);
        EXPECT_TRUE(purchases_.empty()) << "nothing is bought until the player answers";
        ASSERT_NE(store.AwaitingPlayer(), nullptr);
        EXPECT_EQ(store.AwaitingPlayer()->position, 1);
        EXPECT_EQ(store.AwaitingPlayer()->product.cash, 100);
        // The answer clears the pending question at once, but the result still waits for the next
        // frame.
        store.AnswerPlayer(confirmed);
        EXPECT_EQ(store.AwaitingPlayer(), nullptr);
        EXPECT_TRUE(purchases_.empty()) << "answered inside the call";
        engine_.Step();
        ASSERT_EQ(purchases_.size(), 1u);
        EXPECT_EQ(purchases_[0].second.success, confirmed);
        // A declined purchase names its product too.
        EXPECT_EQ(purchases_[0].second.productId, "small");
    }
}

TEST_F(PurchaseServiceTest, DesktopStoreWithoutACatalogueNeverConnectsAndSaysWhy) {
    // Built from an error instead of a catalogue; the store keeps it and reports its text when
    // asked to connect.
    auto& store = Use(std::make_unique<lf::DesktopPurchaseService>(
        lf::Error{"data/store.json: products[0].cash is 0"}));
    std::string message;
    // Added beside the recorder from Use, which keeps only the success flag and drops the message.
    store.OnConnectFinished.Add([&](const lf::ConnectResult& r) { message = r.message; });
    store.Connect();
    engine_.Step();
    EXPECT_FALSE(store.IsConnected());
    EXPECT_NE(message.find("data/store.json: products[0].cash is 0"), std::string::npos) << message;
}

TEST_F(PurchaseServiceTest, TheQuietDefaultIsAScriptedStoreThatCancels) {
    // Use is not called here, so this is the store an engine has when it was given none.
    lf::PurchaseService& store = engine_.Get<lf::PurchaseService>();
    auto* scripted = dynamic_cast<lf::ScriptedPurchaseService*>(&store);
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->answer(), Answer::cancel);
}

}  // namespace
