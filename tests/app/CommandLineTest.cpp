#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

TEST(CommandLineTest, ParsesEveryFlag) {
    auto r = ParseCommandLine({"--scene", "Level_3", "--headless", "--frames", "600", "--seed", "9",
                               "--data-dir", "/tmp/x", "--set", "selectedGun=2", "--set",
                               "TouchpadValue=2.5", "--dump", "d.json"});
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->scene, "Level_3");
    EXPECT_TRUE(r->headless);
    EXPECT_EQ(r->frames, 600);
    EXPECT_EQ(r->seed, 9u);
    EXPECT_EQ(r->settings.size(), 2u);
    EXPECT_EQ(r->dump, "d.json");
    auto sized = ParseCommandLine({"--size", "2400x1080"});
    ASSERT_TRUE(sized) << sized.error().message;
    EXPECT_EQ(sized->width, 2400);
    EXPECT_EQ(sized->height, 1080);
    auto promo = ParseCommandLine({"--promo-url", "http://127.0.0.1:8765/prod_Android"});
    ASSERT_TRUE(promo) << promo.error().message;
    // The base always ends in '/', so request names follow it directly.
    EXPECT_EQ(promo->promoUrl, "http://127.0.0.1:8765/prod_Android/");
    auto collector = ParseCommandLine({"--analytics-url", "http://127.0.0.1:8766/events"});
    ASSERT_TRUE(collector) << collector.error().message;
    EXPECT_EQ(collector->analyticsUrl, "http://127.0.0.1:8766/events");
    auto bot =
        ParseCommandLine({"--autoplay", "--autoplay-accuracy", "0.5", "--autoplay-levels", "3"});
    ASSERT_TRUE(bot) << bot.error().message;
    EXPECT_TRUE(bot->autoplay);
    EXPECT_FLOAT_EQ(bot->autoplayAccuracy, 0.5f);
    EXPECT_EQ(bot->autoplayLevels, 3);
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    for (auto args : std::vector<std::vector<std::string>>{{"--frames"},
                                                           {"--frames", "-1"},
                                                           {"--frames", "ten"},
                                                           {"--seed", "x"},
                                                           {"--bogus"},
                                                           {"--set", "nope=1"},
                                                           {"--set", "selectedGun=a"},
                                                           {"--size"},
                                                           {"--size", "2400"},
                                                           {"--size", "2400x"},
                                                           {"--size", "0x1080"},
                                                           {"--size", "2400x1080x3"},
                                                           {"--size", "99999x1080"},
                                                           {"--promo-url"},
                                                           {"--promo-url", "file:///etc/passwd"},
                                                           {"--promo-url", "127.0.0.1:8765/"},
                                                           {"--promo-url", "http://"},
                                                           {"--analytics-url"},
                                                           {"--analytics-url", "ftp://h/x"},
                                                           {"--analytics-url", "h:8766/events"},
                                                           {"--autoplay-accuracy", "0"},
                                                           {"--autoplay-accuracy", "nan"},
                                                           {"--autoplay-accuracy", "0.5x"},
                                                           {"--autoplay-levels", "21"},
                                                           {"--autoplay", "--input", "a.json"}}) {
        auto r = ParseCommandLine(args);
        ASSERT_FALSE(r) << args[0];
        EXPECT_NE(r.error().message, "") << args[0];
    }
}

// The refusal does not repeat the address: its query or path may hold the collector's key.
TEST(CommandLineTest, ABadCollectorAddressIsRefusedWithoutRepeatingIt) {
    for (const char* url : {"http://user:s3cret@127.0.0.1/e", "file:///s3cret", "s3cret",
                            "http://127.0.0.1/e?key=s3cret x"}) {
        auto r = ParseCommandLine({"--analytics-url", url});
        ASSERT_FALSE(r) << url;
        EXPECT_NE(r.error().message.find("--analytics-url"), std::string::npos);
        EXPECT_EQ(r.error().message.find("s3cret"), std::string::npos) << r.error().message;
    }
    auto run = RunLanefire("--headless --frames 1 --analytics-url 'http://u:s3cret@127.0.0.1/'");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("--analytics-url"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("s3cret"), std::string::npos) << run.output;
}

// One number reader for every flag: "+5" is 5 wherever a number is taken.
TEST(CommandLineTest, APlusSignReadsTheSameForEveryFlag) {
    auto r = ParseCommandLine(
        {"--frames", "+5", "--seed", "+9", "--size", "+640x+480", "--set", "selectedGun=+3"});
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->frames, 5);
    EXPECT_EQ(r->seed, 9u);
    EXPECT_EQ(r->width, 640);
    EXPECT_EQ(std::get<int>(r->settings.at(0).value), 3);
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames", "++5"}, {"--frames", "+-5"}, {"--frames", "+"}, {"--seed", "+-1"}})
        EXPECT_FALSE(ParseCommandLine(args)) << args[1];
}

// A flag given twice would keep one value and drop the other without a word.
TEST(CommandLineTest, RefusesAFlagGivenTwice) {
    for (auto args :
         std::vector<std::vector<std::string>>{{"--frames", "5", "--frames", "6"},
                                               {"--headless", "--headless"},
                                               {"--help", "-h"},
                                               {"--set", "selectedGun=2", "--set", "selectedGun=3"},
                                               {"--scene", "Shop", "--scene", "AreaScene"}}) {
        auto r = ParseCommandLine(args);
        ASSERT_FALSE(r) << args[0];
        EXPECT_NE(r.error().message.find("given twice"), std::string::npos) << r.error().message;
    }
    EXPECT_TRUE(ParseCommandLine({"--set", "selectedGun=2", "--set", "selectedLevel=3"}));
}

TEST(RunTest, BadFlagsExitWithStatusTwo) {
    auto r = RunLanefire("--frames abc");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--frames"), std::string::npos);
    EXPECT_EQ(RunLanefire("--headless --scene NoSuchScene").status, 2);
    auto key = RunLanefire("--headless --frames 1 --set notAKey=3");
    EXPECT_EQ(key.status, 2);
    EXPECT_NE(key.output.find("notAKey"), std::string::npos);
    EXPECT_EQ(RunLanefire("--help").status, 0);
}

TEST(RunTest, HeadlessDumpShowsTheHubOnAFreshDataFolder) {
    lf::test::ScratchDir dir;
    auto r = RunLanefire("--headless --frames 5 --data-dir " + dir.path().string() + " --dump " +
                         (dir / "s.json").string());
    ASSERT_EQ(r.status, 0) << r.output;
    auto dump = ReadJson(dir / "s.json");
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_EQ(dump["scene"], "FirstScene");
    auto hub = dump["statics"]["Monitor"];
    EXPECT_EQ(hub["inAppCashGiven"],
              nlohmann::json({0, 15000, 45000, 85000, 150000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hub["restartPrice"], nlohmann::json({0, 1000, 3000, 7000, 10000, 15000, 20000, 0}));
    EXPECT_EQ(hub["lapCount"], 1);
    ASSERT_FALSE(dump["objects"].empty());
    EXPECT_EQ(dump["objects"][0]["components"],
              nlohmann::json(
                  {"Transform", "Canvas", "LayoutRect", "Monitor", "EscapeKey", "GamepadPlay"}));
}

TEST(RunTest, SetWritesASettingBeforeTheFirstScene) {
    lf::test::ScratchDir dir;
    auto r = RunLanefire("--headless --frames 2 --data-dir " + dir.path().string() +
                         " --set remainingLives=4 --set damage_1=2.5 --dump " +
                         (dir / "s.json").string());
    ASSERT_EQ(r.status, 0) << r.output;
    auto dump = ReadJson(dir / "s.json");
    EXPECT_EQ(dump["settings"]["remainingLives"], 4);
    EXPECT_EQ(dump["settings"]["damage_1"], 2.5);
    EXPECT_EQ(dump["statics"]["Monitor"]["availableKeys"], 4);
}

TEST(RunTest, AnInputScriptPlaysTheTitleScreen) {
    lf::test::ScratchDir dir;
    {
        std::ofstream script(dir / "tap.json");
        script
            << R"({"frames": [{"frame": 5, "touches": [{"id": 0, "x": 640, "y": 300}]}, {"frame": 8}]})";
    }
    std::ofstream(dir / "bad.json") << R"({"frames": [{"frame": "soon"}]})";
    auto r = RunLanefire("--headless --frames 20 --data-dir " + dir.path().string() + " --input " +
                         (dir / "tap.json").string() + " --dump " + (dir / "s.json").string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(ReadJson(dir / "s.json")["scene"], "GunSelection");
    auto bad = RunLanefire("--headless --frames 2 --data-dir " + dir.path().string() + " --input " +
                           (dir / "bad.json").string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("frame"), std::string::npos);
}

}  // namespace
