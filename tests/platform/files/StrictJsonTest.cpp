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
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto parsed = lf::ParseStrictJson(deep);
    EXPECT_TRUE(parsed);
    const std::string open = std::string(100000, '[');
    EXPECT_FALSE(lf::ParseStrictJson(open));
}

}  // namespace
