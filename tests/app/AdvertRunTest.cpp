#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"
#include "support/StarterGun.h"

namespace {

std::string Script(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name).string();
}

nlohmann::json RunAndDump(const std::string& args, const std::filesystem::path& dir,
                          const std::string& environment = "") {
    auto run = RunLanefire("--headless " + args + " --data-dir " + dir.string() + " --dump " +
                               (dir / "d.json").string(),
                           environment);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.status == 0 ? ReadJson(dir / "d.json") : nlohmann::json();
}

// Menu, level 1 and its win, then level 2 paused soon after and again later: the result
// screen shows the interstitial; a pause within the interval after its close shows none;
// the pause after the interval shows the next one. The pause in level 1 comes before the
// interval has passed since the launch.
TEST(AdvertRunTest, TheResultScreensInterstitialThenNoneWithinTheInterval) {
    struct Step {
        int frames;
        const char* scene;
        int gameStatus;
        int interstitials;
        const char* what;
    };
    for (const Step& s : {Step{4600, "Level_1", 1, 0, "paused and fought: none yet"},
                          Step{4700, "Level_1", 22, 1, "won: the result screen's"},
                          Step{5240, "Level_2", 10, 1, "paused 8 s after its close: none"},
                          Step{5520, "Level_2", 10, 2, "paused 12 s after it: the next"}}) {
        lf::test::ScratchDir scratch;
        nlohmann::json dump = RunAndDump("--seed 7 --frames " + std::to_string(s.frames) + kGunOne +
                                             " --input " + Script("menu-win-then-pause.json"),
                                         scratch.path());
        ASSERT_TRUE(dump.contains("adverts")) << s.what;
        EXPECT_EQ(dump["scene"], s.scene) << s.what;
        EXPECT_EQ(dump["statics"]["Monitor"]["gameStatus"], s.gameStatus) << s.what;
        EXPECT_EQ(dump["adverts"]["interstitial"]["shown"], s.interstitials) << s.what;
        EXPECT_EQ(dump["adverts"]["banners"].size(), 1u) << s.what;
    }
}

// Bought in the cash shop: the banner goes at once, and the next start makes none.
TEST(AdvertRunTest, RemovedAdvertsStayRemovedAfterARestart) {
    lf::test::ScratchDir scratch;
    nlohmann::json bought =
        RunAndDump("--frames 90 --scene Shop --input " + Script("shop-remove-ads.json"),
                   scratch.path(), "LANEFIRE_STORE_ANSWER=succeed");
    EXPECT_EQ(bought["settings"]["isAdsRemoved"], 1);
    EXPECT_EQ(bought["settings"]["isInAppPurchased_RomoveAds_AppPromo"], 1);
    EXPECT_TRUE(bought["adverts"]["banners"].empty());
    EXPECT_EQ(bought["settings"].value("availableBalance", 0), 0) << "no cash for it";

    nlohmann::json restarted = RunAndDump("--frames 30", scratch.path());
    EXPECT_EQ(restarted["statics"]["JCBridge"]["isAdsRemovedVal"], 1);
    EXPECT_TRUE(restarted["adverts"]["banners"].empty());
    EXPECT_EQ(restarted["adverts"]["interstitial"]["loadsAsked"], 0);
    EXPECT_EQ(restarted["adverts"]["rewardedVideo"]["loadsAsked"], 1) << "videos stay";
    EXPECT_EQ(restarted["statics"]["LocalAdManager"]["banner1"], 0);

    lf::test::ScratchDir fresh;
    EXPECT_EQ(RunAndDump("--frames 30", fresh.path())["adverts"]["banners"].size(), 1u)
        << "a fresh start has its banner";
}

// Headless runs pick the network as $LANEFIRE_ADS says; a word it does not know is said.
TEST(AdvertRunTest, TheEnvironmentPicksTheNetwork) {
    lf::test::ScratchDir scratch;
    EXPECT_EQ(
        RunAndDump("--frames 5", scratch.path(), "LANEFIRE_ADS=desktop")["adverts"]["network"],
        "desktop adverts");
    nlohmann::json failing = RunAndDump("--frames 5", scratch.path(), "LANEFIRE_ADS=fail");
    EXPECT_EQ(failing["adverts"]["network"], "scripted adverts");
    EXPECT_FALSE(failing["adverts"]["interstitial"]["ready"]);
    auto odd = RunLanefire("--headless --frames 2", "LANEFIRE_ADS=sometimes");
    EXPECT_EQ(odd.status, 0);
    EXPECT_NE(odd.output.find("LANEFIRE_ADS is 'sometimes'"), std::string::npos) << odd.output;
}

}  // namespace
