/*
 * Feeds texts to ParseStrictJson and checks either the parsed value or a fragment of the error
 * message. For valid texts the yardstick is nlohmann's own parser, whose result must be equal. The
 * refused texts cover repeated keys, numbers out of range and broken syntax, and one test goes
 * through very deep nesting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"

namespace {

TEST(StrictJsonTest, ReadsWhatAPlainReaderReads) {
    const char* text =
        R"({"a": [1, -2, 3.5, true, null, "t\u00e9xt", {"b": {}, "c": []}], "d": {"e": [[], [0]]},
            "big": 18446744073709551615, "neg": -9223372036854775808})";
    auto parsed = lf::ParseStrictJson(text);
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(*parsed, nlohmann::json::parse(text));
    // A document may be a lone scalar; it needn't be an object or an array.
    for (const char* scalar : {"7", "\"x\"", "null", "[]", "{}"}) {
        auto one = lf::ParseStrictJson(scalar);
        ASSERT_TRUE(one) << scalar;
        EXPECT_EQ(*one, nlohmann::json::parse(scalar));
    }
}

TEST(StrictJsonTest, RefusesWhatAPlainReaderWouldDropOrBend) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // nlohmann's plain parser keeps just one value of a repeated key. In the second text "b" comes
    // back with "c" in between, so comparing a key with its predecessor alone wouldn't catch it.
    for (const Case& c : std::vector<Case>{
             {R"({"a": 1, "a": 2})", "field 'a' is given twice in one object"},
             {R"({"a": {"b": 1, "c": 2, "b": 3}})", "field 'b' is given twice"},
             {R"([{"k": 1}, {"k": 2, "k": 3}])", "field 'k' is given twice"},
             {R"({"x": 1e400})", "number overflow"},
             {R"({"x": 1,})", "syntax error"},
             {R"([1, 2)", "syntax error"},
             {"", "syntax error"},
             {R"({"a": 1} trailing)", "syntax error"},
         }) {
        auto parsed = lf::ParseStrictJson(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().message.find(c.mentions), std::string::npos)
            << c.text << ": " << parsed.error().message;
    }
    // The same key in two sibling objects is two fields, not one given twice.
    EXPECT_TRUE(lf::ParseStrictJson(R"([{"k": 1}, {"k": 2}, {"o": {"k": 3}, "k": 4}])"));
}

TEST(StrictJsonTest, DeepNestingNeitherRecursesNorLeaks) {
    // One call per level could use up the stack at 100000 levels. The parsed value is also
    // destroyed when the test ends, so taking it apart has to cope with the same depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto parsed = lf::ParseStrictJson(deep);
    EXPECT_TRUE(parsed);
    // Here the text ends with every array still open, so the failure comes at full depth with a
    // partly read document to discard.
    const std::string open = std::string(100000, '[');
    EXPECT_FALSE(lf::ParseStrictJson(open));
}

TEST(StrictJsonTest, ReadsPlainJson) {
    auto parsed = lf::ParseStrictJson(R"({"levels": [{"enemies": 4, "name": "a"}], "x": -1.5e3})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ((*parsed)["levels"][0]["enemies"], 4);
    EXPECT_EQ((*parsed)["x"], -1500.0);
}

struct Refused {
    const char* name;
    const char* text;
    // A fragment the error message must contain; the rest of the wording is free to change.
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

// The largest double is about 1.8e308, so 1e400 has no finite value, and the message must quote
// the number as written. For broken syntax the message must give the line instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictJsonRefusal,
    ::testing::Values(Refused{"KeyTwice", R"({"speed": 1, "speed": 2})", "speed"},
                      Refused{"KeyTwiceDeepInside", R"({"a": [{"b": {"c": 1, "c": 1}}]})", "c"},
                      Refused{"NumberBeyondDouble", R"({"hp": 1e400})", "1e400"},
                      Refused{"Truncated", R"({"hp": [1, 2)", "line 1"},
                      Refused{"NotJsonAtAll", "levels: 4", "line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys are compared within one object, so records in a list can share their field names.
TEST(StrictJsonTest, TheSameKeyInTwoObjectsIsFine) {
    auto parsed = lf::ParseStrictJson(R"([{"hp": 1}, {"hp": 2}])");
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ((*parsed)[1]["hp"], 2);
}

}  // namespace
