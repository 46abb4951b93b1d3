/*
 * Reads the game's own advert file and checks that its contents can be shown, then gives the
 * parser broken texts and checks that each is refused with a telling message. Load and Parse
 * return either the content or an error, so a test first asks which one it got. A broken text has
 * one thing wrong with it, so the message can be pinned to that.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ads/AdvertContent.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/GameContent.h"

namespace {

using lf::AdvertContent;

TEST(AdvertContentTest, TheGamesAdvertsReadAndEveryPictureIsOneTheGamePaints) {
    auto content = AdvertContent::Load(GameContent::DataDir() / "adverts.json");
    // It must be an ASSERT, since the lines below reach into the content, which isn't there after
    // a failed load.
    ASSERT_TRUE(content) << content.error().message;
    EXPECT_FALSE(content->banners.empty());
    EXPECT_FALSE(content->interstitials.empty());
    EXPECT_FALSE(content->rewardedVideos.empty());
    EXPECT_GT(content->loadFailureRate, 0) << "loads fail now and then, as on a real network";
    EXPECT_LT(content->loadFailureRate, 0.5f);
    bool offersRemoval = false;
    // The loop goes over pointers so that the three lists are checked by the same code without
    // being copied.
    for (const auto* list : {&content->banners, &content->interstitials, &content->rewardedVideos})
        for (const lf::AdvertCard& card : *list) {
            EXPECT_NE(AdvertTemplates::Picture(card.picture), nullptr) << card.heading;
            // One such card in any of the three lists is enough.
            offersRemoval |= card.picture == "noads";
        }
    EXPECT_TRUE(offersRemoval);
}

struct Broken {
    const char* json;
    const char* message;  // a part of the error
};

class BrokenAdvertContentTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenAdvertContentTest, IsRefusedNamingTheField) {
    auto content = AdvertContent::Parse(GetParam().json);
    ASSERT_FALSE(content) << GetParam().json;
    // Only a part of the message is looked for, so the words around it may change as long as the
    // field and the complaint stay.
    EXPECT_NE(content.error().message.find(GetParam().message), std::string::npos)
        << content.error().message;
}

// Three valid lists without the outer braces, so a case can put "{" in front and add its own field
// and "}" behind; the compiler joins the neighbouring literals. The last case leaves the closing
// brace out on purpose.
#define CARDS \
    R"("banners": [{"heading": "B"}], "interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}])"

// An accent of 1, 2, 0 is refused although it has three numbers, so their range counts too. A
// repeated key is an error even when both values would do by themselves.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAdvertContentTest,
    ::testing::Values(
        Broken{R"({"interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}]})",
               "banners must be a list"},
        Broken{
            R"({"banners": [], "interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}]})",
            "banners must be a list of at least one"},
        Broken{
            R"({"banners": [{"body": "no heading"}], "interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}]})",
            "banners[0]: heading is missing"},
        Broken{
            R"({"banners": [{"heading": "B", "colour": 1}], "interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}]})",
            "banners[0]: unknown field 'colour'"},
        Broken{
            R"({"banners": [{"heading": "B", "accent": [1, 2, 0]}], "interstitials": [{"heading": "I"}], "rewardedVideos": [{"heading": "V"}]})",
            "banners[0]: accent must be three numbers"},
        Broken{"{" CARDS R"(, "loadFailureRate": 1.5})", "loadFailureRate is 1.5"},
        Broken{"{" CARDS R"(, "loadSecondsMin": 3, "loadSecondsMax": 1})",
               "loadSecondsMin is above"},
        Broken{"{" CARDS R"(, "rewardedSeconds": 0})", "rewardedSeconds is 0"},
        Broken{"{" CARDS R"(, "rewardAmount": 2.5})", "rewardAmount must be a whole number"},
        Broken{"{" CARDS R"(, "adverts": 1})", "unknown field 'adverts'"},
        Broken{"{" CARDS R"(, "loadFailureRate": 0.1, "loadFailureRate": 0.2})", "twice"},
        Broken{R"([1])", "expected an object"}, Broken{"{" CARDS, "not valid JSON"}),
    // Each case is named after the error it expects: "banners[0]: heading is missing" is
    // Banners0HeadingIsMissing.
    [](const auto& info) {
        // GoogleTest wants names of letters and digits that differ within the suite, so two cases
        // must not share the same message. "loadFailureRate is 1.5" becomes LoadFailureRateIs15.
        std::string name;
        bool upper = true;
        for (const char* c = info.param.message; *c; ++c) {
            // The character functions are undefined for negative values, which a plain char can
            // hold.
            const auto byte = static_cast<unsigned char>(*c);
            if (std::isalnum(byte)) {
                name += upper ? static_cast<char>(std::toupper(byte)) : *c;
                upper = false;
            } else {
                // Anything else is dropped and makes the next letter a capital; a digit in that
                // place stays as it is.
                upper = true;
            }
        }
        return name;
    });

#undef CARDS

}  // namespace
