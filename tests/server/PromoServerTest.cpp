/*
 * Tests the promo store by itself, then the server over HTTP on the loopback. The store tests open
 * a database file in a scratch folder and read back what they wrote, in one case after closing and
 * reopening it. The server tests call Start, which builds store, server, listener and client in
 * that order, and then compare status codes and exact reply bodies. Restart tears these down and
 * builds them again over the same folder, so what is still there afterwards came from the file.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <memory>
#include <string>

#include "PromoServer.h"
#include "PromoStore.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace {

// ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is only recorded
// here, and callers assert on the pointer before using it.
std::unique_ptr<PromoStore> Open(const std::filesystem::path& file) {
    std::string error;
    auto store = OpenSqlitePromoStore(file.string(), error);
    EXPECT_TRUE(store) << error;
    return store;
}

TEST(SqlitePromoStore, CountsSurviveReopening) {
    lf::test::ScratchDir dir;
    const auto file = dir.path() / "promo.db";
    {
        // The inner scope destroys this store before the file is opened again, so the counts below
        // are read from disk and not from the first object's memory.
        auto store = Open(file);
        ASSERT_TRUE(store);
        PromoServer::AddSampleData(*store);
        EXPECT_TRUE(store->Add(PromoStore::Count::impression, "a", "p", "d"));
        EXPECT_TRUE(store->Add(PromoStore::Count::impression, "a", "p", "d"));
        EXPECT_TRUE(store->Add(PromoStore::Count::click, "a", "p", "d"));
        EXPECT_TRUE(store->RegisterDevice("a", "d"));
        // Registering the same app and device twice must leave one device, while the repeated
        // impression above counts twice.
        EXPECT_TRUE(store->RegisterDevice("a", "d"));
    }
    auto store = Open(file);
    ASSERT_TRUE(store);
    const PromoStore::Counts c = store->CountsFor("p");
    EXPECT_EQ(c.impressions, 2);
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(c.conversions, 0);
    EXPECT_EQ(store->Devices(), 1);
    // The sample data is added once, in its order.
    PromoServer::AddSampleData(*store);
    EXPECT_EQ(store->AppsIn("lanefire-racing").size(), 4u);
}

TEST(SqlitePromoStore, ValuesNeverChangeTheStatements) {
    lf::test::ScratchDir dir;
    auto store = Open(dir.path() / "promo.db");
    ASSERT_TRUE(store);
    // The quote would close a string literal if the value were pasted into the SQL text. Bound as
    // data, it comes back unchanged as an id, and the counts table still answers.
    const std::string hostile = "x'); DROP TABLE counts; --";
    EXPECT_TRUE(store->AddApp({hostile, "c' OR '1'='1", true, "p.gif", "Landscape"}));
    EXPECT_TRUE(store->Add(PromoStore::Count::click, hostile, hostile, hostile));
    EXPECT_EQ(store->CountsFor(hostile).clicks, 1);
    ASSERT_TRUE(store->FindApp(hostile));
    EXPECT_EQ(store->FindApp(hostile)->category, "c' OR '1'='1");
    // Pasted into a query this condition would be true for every row and return at least the app
    // added above, so an empty result shows it was compared as plain text.
    EXPECT_TRUE(store->AppsIn("anything' OR '1'='1").empty());
}

TEST(SqlitePromoStore, UnopenableFileSaysWhy) {
    std::string error;
    // SQLite creates a missing database file but not a missing folder, so this open has to fail.
    EXPECT_FALSE(OpenSqlitePromoStore("/nonexistent-folder/promo.db", error));
    EXPECT_NE(error.find("/nonexistent-folder/promo.db"), std::string::npos);
}

// The server on the loopback, over a store in a scratch folder, with one picture.
class PromoServerTest : public ::testing::Test {
protected:
    void Start() {
        store_ = Open(dir_.path() / "promo.db");
        ASSERT_TRUE(store_);
        PromoServer::AddSampleData(*store_);
        std::filesystem::create_directories(dir_.path() / "pictures");
        std::ofstream(dir_.path() / "pictures" / "roadrunner.gif", std::ios::binary) << "GIF89a...";
        // This lies one level above the served folder and has the same extension as a real
        // picture, so a request that climbs out of the folder would find something to return.
        std::ofstream(dir_.path() / "secret.gif") << "not for players";
        http_ = std::make_unique<lf::test::LoopbackServer>();
        // The base address is a fixed text, not the port the listener really gets, so the picture
        // address expected in the tests is the same on each run.
        promo_ =
            std::make_unique<PromoServer>(*store_, dir_.path() / "pictures", "http://127.0.0.1:1");
        promo_->Mount(http_->server());
        ASSERT_TRUE(http_->Start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", http_->port());
        client_->set_connection_timeout(2, 0);
        client_->set_read_timeout(2, 0);
    }
    // Users go before what they use: the client, the listener, the server, then the store. dir_ is
    // left alone, so Start finds the old database, and adding the sample data again must not
    // disturb the counts.
    void Restart() {
        client_.reset();
        http_.reset();
        promo_.reset();
        store_.reset();
        Start();
    }
    // Status and body of a GET.
    std::pair<int, std::string> Get(const std::string& path) {
        auto res = client_->Get(path);
        // No reply at all becomes status 0 with an empty body, which matches none of the expected
        // answers, so the test fails without reading a null result.
        if (!res) return {0, ""};
        return {res->status, res->body};
    }

    lf::test::ScratchDir dir_;
    std::unique_ptr<PromoStore> store_;
    std::unique_ptr<PromoServer> promo_;
    std::unique_ptr<lf::test::LoopbackServer> http_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(PromoServerTest, AnswersTheClientsChainInItsOwnFormats) {
    Start();
    const std::string app = "AppID=com_DOT_lanefire_DOT_game";
    EXPECT_EQ(Get("/prod_Android/registerappiddeviceid?" + app + "&DeviceID=abc").second, "1");
    EXPECT_EQ(Get("/prod/getisadenabledfromappid?" + app).second, "1");
    EXPECT_EQ(Get("/prod_Android/getisadenabledfromappid?AppID=unknown").second, "0");
    EXPECT_EQ(Get("/prod_Android/getcategoryidfromourappid?" + app).second, "\"lanefire-racing\"");
    // Depends on the registration at the top of this test. The category holds four apps, but the
    // list for device abc names three: the game it registered with is left out.
    EXPECT_EQ(Get("/prod_Android/getallappidsfromdeviceid?DeviceID=abc&CategoryID=lanefire-racing")
                  .second,
              "[\"com_DOT_lanefire_DOT_roadrunner\",\"com_DOT_lanefire_DOT_skyhopper\","
              "\"com_DOT_lanefire_DOT_reefdiver\"]");
    EXPECT_EQ(
        Get("/prod_Android/getimagefromappid?PromoAppID=com_DOT_lanefire_DOT_roadrunner").second,
        "\"http://127.0.0.1:1/pictures/roadrunner.gif\"");
    EXPECT_EQ(
        Get("/prod_Android/getorientationfromappid?PromoAppID=com_DOT_lanefire_DOT_roadrunner")
            .second,
        "\"Landscape\"");
    EXPECT_EQ(Get("/pictures/roadrunner.gif"), (std::pair<int, std::string>{200, "GIF89a..."}));
}

TEST_F(PromoServerTest, RefusesWhatItCannotAnswer) {
    Start();
    // A known request without its DeviceID is a 400, while an unknown request name is a 404.
    EXPECT_EQ(Get("/prod_Android/registerappiddeviceid?AppID=a").first, 400);
    EXPECT_EQ(Get("/prod_Android/nosuchrequest?AppID=a").first, 404);
    EXPECT_EQ(Get("/prod_Android/getimagefromappid?PromoAppID=com_DOT_lanefire_DOT_game").first,
              404);
    // The first two paths both decode to ../secret.gif, one with only the slash encoded and one
    // with the dots as well.
    for (const char* path : {"/pictures/..%2Fsecret.gif", "/pictures/%2E%2E%2Fsecret.gif",
                             "/pictures/secret.txt", "/pictures/nothere.gif"})
        EXPECT_EQ(Get(path).first, 404) << path;
}

TEST_F(PromoServerTest, CountsSurviveARestart) {
    Start();
    const std::string who =
        "?AppID=com_DOT_lanefire_DOT_game&PromoAppID=com_DOT_lanefire_DOT_skyhopper&DeviceID=abc";
    EXPECT_EQ(Get("/prod_Android/appidimpressioncount" + who).second, "1");
    EXPECT_EQ(Get("/prod_Android/appidclickcount" + who).second, "1");
    EXPECT_EQ(Get("/prod_Android/appiddeviceidconversioncount" + who).second, "1");
    Restart();
    // The reply is an acknowledgement, not the running total: this is the second impression and it
    // still answers 1. The devices figure below stays 0 because counting for a device does not
    // register it.
    EXPECT_EQ(Get("/prod_Android/appidimpressioncount" + who).second, "1");
    EXPECT_EQ(Get("/counts?PromoAppID=com_DOT_lanefire_DOT_skyhopper").second,
              "impressions=2 clicks=1 conversions=1 devices=0\n");
}

}  // namespace
