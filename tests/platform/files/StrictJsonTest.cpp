#include <gtest/gtest.h>

#include <string>

#include "platform/files/StrictJson.h"

namespace {

TEST(StrictJsonTest, ReadsPlainJson) {
    auto parsed = lf::ParseStrictJson(R"({"levels": [{"enemies": 4, "name": "a"}], "x": -1.5e3})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ((*parsed)["levels"][0]["enemies"], 4);
    EXPECT_EQ((*parsed)["x"], -1500.0);
}

struct Refused {
    const char* name;
    const char* text;
    const char* says;
};

class StrictJsonRefusal : public ::testing::TestWithParam<Refused> {};

// Each would otherwise lose or bend a value without a word.
TEST_P(StrictJsonRefusal, SaysWhatIsWrong) {
    auto parsed = lf::ParseStrictJson(GetParam().text);
    ASSERT_FALSE(parsed) << GetParam().text;
    EXPECT_NE(parsed.error().message.find(GetParam().says), std::string::npos)
        << parsed.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictJsonRefusal,
    ::testing::Values(Refused{"KeyTwice", R"({"speed": 1, "speed": 2})", "speed"},
                      Refused{"KeyTwiceDeepInside", R"({"a": [{"b": {"c": 1, "c": 1}}]})", "c"},
                      Refused{"NumberBeyondDouble", R"({"hp": 1e400})", "1e400"},
                      Refused{"Truncated", R"({"hp": [1, 2)", "line 1"},
                      Refused{"NotJsonAtAll", "levels: 4", "line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrictJsonTest, TheSameKeyInTwoObjectsIsFine) {
    auto parsed = lf::ParseStrictJson(R"([{"hp": 1}, {"hp": 2}])");
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ((*parsed)[1]["hp"], 2);
}

}  // namespace
