/*
 * Checks that the promotion settings load from a JSON file and that a bad file is refused with an
 * error naming the field at fault. LoadText writes a text to a scratch file and loads it through
 * the same call the shipped file uses. The refusal cases each make one replacement in the good
 * text, so its exact spelling matters to them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "promo/PromoConfig.h"
#include "scenes/GameContent.h"
#include "support/ScratchDir.h"

namespace {

const char* kGood = R"({
  "platform": "ios",
  "androidBaseUrl": "http://127.0.0.1:1/prod_Android/",
  "iosBaseUrl": "https://127.0.0.1:1/prod/",
  "androidStoreBase": "https://store.example/details?id=",
  "iosStoreBase": "https://store.example/app/id",
  "androidDefaultApp": "com.maker.one",
  "iosDefaultApp": "1",
  "appId": "com.maker.game",
  "changeAdAfterSeconds": 7
})";

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// Load opens it.
lf::Result<PromoConfig> LoadText(const std::string& text) {
    lf::test::ScratchDir dir;
    std::ofstream(dir.path() / "promo.json") << text;
    return PromoConfig::Load(dir.path() / "promo.json");
}

TEST(PromoConfig, ReadsEveryField) {
    auto config = LoadText(kGood);
    ASSERT_TRUE(config) << config.error().message;
    EXPECT_FALSE(config->android);
    EXPECT_EQ(config->iosBaseUrl, "https://127.0.0.1:1/prod/");
    EXPECT_EQ(config->changeAdAfterSeconds, 7);
    // One replacement address serves both platforms, whichever is selected.
    config->ReplaceBaseUrl("http://127.0.0.1:2/");
    EXPECT_EQ(config->androidBaseUrl, "http://127.0.0.1:2/");
    EXPECT_EQ(config->iosBaseUrl, "http://127.0.0.1:2/");
}

TEST(PromoConfig, TheShippedFileLoads) {
    auto config = PromoConfig::Load(GameContent::DataDir() / "promo.json");
    ASSERT_TRUE(config) << config.error().message;
    // Out of the box the game looks for the server on this machine only.
    EXPECT_EQ(config->androidBaseUrl.rfind("http://127.0.0.1:", 0), 0u);
}

struct BadCase {
    const char* name;
    std::string from, to;  // replace `from` in the good file by `to`
    // Text the error message must contain, here the name of the offending field.
    const char* says;
};

class PromoConfigBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PromoConfigBadTest, IsRefusedWithTheFieldNamed) {
    std::string text = kGood;
    const auto at = text.find(GetParam().from);
    // Stops a case whose text no longer occurs in the good file; replace would throw on npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    auto config = LoadText(text);
    ASSERT_FALSE(config);
    EXPECT_NE(config.error().message.find(GetParam().says), std::string::npos)
        << config.error().message;
}

// Only the first match is replaced. "Missing" removes the comma along with the field, so the text
// stays valid JSON and only the absence is at fault. "Unknown" adds appID beside appId, so names
// are case-sensitive, and "Twice" gives iosDefaultApp a second value, which is refused rather than
// letting one of them win.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoConfigBadTest,
    ::testing::Values(
        BadCase{"FileBase", "http://127.0.0.1:1/prod_Android/", "file:///etc/", "androidBaseUrl"},
        BadCase{"ShellStore", "https://store.example/app/id", "$(reboot)", "iosStoreBase"},
        BadCase{"UnknownPlatform", "\"ios\"", "\"web\"", "platform"},
        BadCase{"ZeroSeconds", "Seconds\": 7", "Seconds\": 0", "changeAdAfterSeconds"},
        BadCase{"TextSeconds", "Seconds\": 7", "Seconds\": \"7\"", "changeAdAfterSeconds"},
        BadCase{"EmptyApp", "\"com.maker.game\"", "\"\"", "appId"},
        BadCase{"Missing", "\"appId\": \"com.maker.game\",", "", "appId"},
        BadCase{"Unknown", "\"appId\"", "\"appID\": 1, \"appId\"", "appID"},
        BadCase{"Twice", "\"appId\"", "\"iosDefaultApp\": \"2\", \"appId\"", "iosDefaultApp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
