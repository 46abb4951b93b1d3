// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/gui/detail/TextLayout.h"

using namespace lf;

namespace {

// Every character is 10 pixels wide, whatever its UTF-8 length.
int Mono(std::string_view s) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped: C3 A9 is two bytes but one
    // character, so it measures 10.
    int chars = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return chars * 10;
}

// "x:text" per run, runs joined by " | ".
std::vector<std::string> Describe(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& line : lines) {
        // A line without runs stays an empty string, which is how the cases below write a blank
        // line.
        std::string s;
        for (const TextRun& run : line.runs) {
            if (!s.empty()) s += " | ";
            s += std::to_string(run.x) + ":" + run.text;
        }
        out.push_back(s);
    }
    return out;
}

// Widths are in pixels, ten to a character, and a wrapWidth of 0 turns wrapping off. The expected
// lines are in the form Describe gives.
struct WrapCase {
    const char* name;
    const char* text;
    int wrapWidth;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLinesWhereExpected) {
    const WrapCase& c = GetParam();
    // The 40 is the distance between tab stops, four characters here; these cases hold no tabs, so
    // it plays no part.
    auto lines = TextLayout::Lay(c.text, c.wrapWidth, 40, Mono);
    EXPECT_EQ(Describe(lines), c.lines);
    for (const TextLine& line : lines) {
        // Without wrapping there is no limit to hold the lines to.
        if (c.wrapWidth > 0) {
            EXPECT_LE(line.width, c.wrapWidth) << c.text;
        }
    }
}

// "hello world" is 110 wide, so it fits at 110 and breaks at 100. In "hi abcdefgh" at 50 the long
// word first moves to a line of its own and is then cut after five characters, leaving "fgh" for
// the next. Spaces at a wrap are dropped, while those that open a paragraph are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"NoWrapKeepsOneLine", "hello brave new world", 0, {"0:hello brave new world"}},
        WrapCase{"FitsExactly", "hello world", 110, {"0:hello world"}},
        WrapCase{"WrapsBetweenWords", "hello world", 100, {"0:hello", "0:world"}},
        WrapCase{"PacksGreedily", "a b c d e", 30, {"0:a b", "0:c d", "0:e"}},
        WrapCase{"DropsSpacesAtTheWrap", "ab    cd", 40, {"0:ab", "0:cd"}},
        WrapCase{"KeepsIndentOfAParagraph", "  ab", 0, {"0:  ab"}},
        WrapCase{"SplitsAWordTooLongForALine", "abcdefghij", 40, {"0:abcd", "0:efgh", "0:ij"}},
        WrapCase{"SplitsOnlyTheLongWord", "hi abcdefgh", 50, {"0:hi", "0:abcde", "0:fgh"}},
        WrapCase{"SplitsBetweenCodepoints",
                 "\xC3\xA9\xC3\xA9\xC3\xA9",
                 20,
                 {"0:\xC3\xA9\xC3\xA9", "0:\xC3\xA9"}},
        WrapCase{
            "HardBreaksAndEmptyLines", "one\ntwo\n\nthree", 0, {"0:one", "0:two", "", "0:three"}},
        WrapCase{"TrailingBreakAddsALine", "one\n", 0, {"0:one", ""}},
        WrapCase{"CarriageReturnsVanish", "one\r\ntwo", 0, {"0:one", "0:two"}},
        WrapCase{"WrapsInsideParagraphs", "aa bb\ncc dd", 20, {"0:aa", "0:bb", "0:cc", "0:dd"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first line has five characters but counts only "ab", so 20. The block's width is that of its
// widest line, here the second with 30.
TEST(TextLayoutTest, LineWidthLeavesOutTrailingSpaces) {
    auto lines = TextLayout::Lay("ab   \ncde", 0, 40, Mono);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, 20);
    EXPECT_EQ(lines[1].width, 30);
    EXPECT_EQ(TextLayout::Width(lines), 30);
}

struct TabCase {
    const char* name;
    const char* text;
    int wrapWidth;
    std::vector<std::string> lines;
    // Measured from the line's start to the end of its last run, tab gaps between runs included:
    // "a", a tab and "b" give 40 + 10 = 50.
    int firstLineWidth;
};

// PrintToString escapes the text, so tabs and line breaks are readable in a failure message.
void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name << ": " << ::testing::PrintToString(std::string(c.text)) << " wrap "
        << c.wrapWidth;
}

class TextTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TextTabTest, TabsJumpToTheNextStop) {
    const TabCase& c = GetParam();
    auto lines = TextLayout::Lay(c.text, c.wrapWidth, 40, Mono);
    EXPECT_EQ(Describe(lines), c.lines);
    // Stops here on an empty result, since the next line reads the first element.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].width, c.firstLineWidth);
}

// "Name" ends at 40, exactly on a stop, so "Score" starts at 80 and ends at 130; "Bo" ends at 20
// and its neighbour starts at 40. In the last case "bcd" would end at 70, past 60, so it wraps and
// the first line's width falls back to 10, without the tab gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTabTest,
    ::testing::Values(TabCase{"AfterOneLetter", "a\tb", 0, {"0:a | 40:b"}, 50},
                      TabCase{"AfterThreeLetters", "abc\tb", 0, {"0:abc | 40:b"}, 50},
                      // Exactly on a stop: on to the next one.
                      TabCase{"ExactlyOnAStop", "abcd\tb", 0, {"0:abcd | 80:b"}, 90},
                      TabCase{"Leading", "\tx", 0, {"40:x"}, 50},
                      TabCase{"TwoLeading", "\t\tx", 0, {"80:x"}, 90},
                      TabCase{"AfterASpace", "a \tb", 0, {"0:a | 40:b"}, 50},
                      TabCase{"ColumnsOnTwoLines",
                              "Name\tScore\nBo\t12",
                              0,
                              {"0:Name | 80:Score", "0:Bo | 40:12"},
                              130},
                      // A stop past the wrap edge carries on at the start of a new line.
                      TabCase{"StopPastTheWrapEdge", "abc\tde", 35, {"0:abc", "0:de"}, 30},
                      // A word that no longer fits after the stop wraps on its own.
                      TabCase{"WordAfterTheStopWraps", "a\tbcd", 60, {"0:a", "0:bcd"}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
