// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>

#include "platform/gui/UiScene.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "platform/gui/detail/FontCache.h"

using namespace lf;

namespace {

// Fixture for text drawn on a single canvas. The tests share one rhythm: set fields on a UiText,
// call Draw(), then read the returned quads or text.block(). The block is read only after a
// Draw(), since collecting is what lays the text out and renders it. A test that compares two
// states must therefore copy the first state's numbers before drawing again.
class UiTextTest : public UiScene {
protected:
    UiTextTest() : canvas_(MakeCanvas()) {}

    // A text in the screen rect (100, 100, width, height).
    UiText& MakeText(const std::string& text, int fontSize, glm::vec2 size = {400, 200}) {
        // With the first three pairs at zero, the rect's lower-left corner lands on (100, 100) and
        // the size is in plain canvas units. The default rect so spans x from 100 to 500 and y
        // from 100 to 300, which the placement tests count on.
        LayoutRect& rect = MakeRect("text", canvas_, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, size});
        UiText& t = rect.object().Add<UiText>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }

    // Calls Collect directly, without stepping the engine, and starts from an empty list each
    // time, so quads of an earlier call never mix with the new ones.
    UiDrawList Draw() {
        UiDrawList list;
        engine().Get<UiSystem>().Collect(list);
        return list;
    }

    // A font that fails to load marks the test as failed but does not stop it, and null is still
    // returned. Messages go to nullLog_ and not to the scene's log(), whose lines
    // MissingFontReportsOnceAndDrawsNothing counts.
    TTF_Font* Font(int size, FontStyle style = FontStyle::Normal) {
        TTF_Font* font = FontCache::Get(FontCache::DefaultFile(style), size, nullLog_);
        EXPECT_NE(font, nullptr);
        return font;
    }
    // Asks SDL_ttf for the width of an unwrapped string, so the expected numbers do not come from
    // the layout code under test. The height is needed only for the call.
    int Measure(const std::string& s, int size) {
        int w = 0, h = 0;
        TTF_SizeUTF8(Font(size), s.c_str(), &w, &h);
        return w;
    }

    Canvas& canvas_;
    CapturedLog nullLog_;
};

TEST_F(UiTextTest, WrapsLongLinesAtTheRectWidth) {
    UiText& text = MakeText("the quick brown fox jumps over the lazy dog", 20, {150, 200});
    UiDrawList wrapped = Draw();
    ASSERT_EQ(wrapped.quads.size(), 1u);
    // Copied out as values because the Draw() after the change of horizontalWrap replaces what
    // block() reports, and the heights are compared below.
    int lines = text.block().lineCount();
    glm::ivec2 wrappedSize = text.block().size();
    EXPECT_GE(lines, 3);
    EXPECT_LE(wrappedSize.x, 150);
    // A quad's z and w are its width and height. They must equal the picture's own size, so that
    // one picture pixel covers one screen pixel and the glyphs are not resampled.
    EXPECT_FLOAT_EQ(wrapped.quads[0].rect.z, static_cast<float>(wrappedSize.x));
    EXPECT_FLOAT_EQ(wrapped.quads[0].rect.w, static_cast<float>(wrappedSize.y));
    ASSERT_TRUE(wrapped.quads[0].image);
    EXPECT_EQ(wrapped.quads[0].image->width, wrappedSize.x);
    EXPECT_EQ(wrapped.quads[0].image->height, wrappedSize.y);

    text.horizontalWrap = false;
    Draw();
    EXPECT_EQ(text.block().lineCount(), 1);
    EXPECT_GT(text.block().size().x, 150);
    // Each extra line adds one line height.
    EXPECT_EQ(wrappedSize.y - text.block().size().y, (lines - 1) * text.block().lineHeight());
    EXPECT_EQ(text.block().lineHeight(), TTF_FontLineSkip(Font(20)));
}

TEST_F(UiTextTest, BreaksLinesAtNewlines) {
    UiText& text = MakeText("one", 18);
    Draw();
    int oneLine = text.block().size().y;
    text.text = "one\ntwo\nthree";
    Draw();
    EXPECT_EQ(text.block().lineCount(), 3);
    // Only the growth is compared, as the height of a single line need not equal the line height.
    // Going from one line to three adds two line heights.
    EXPECT_EQ(text.block().size().y - oneLine, 2 * text.block().lineHeight());
    EXPECT_EQ(text.block().size().x, Measure("three", 18));
}

TEST_F(UiTextTest, TabsLineUpOnTabStops) {
    const int size = 20;
    const int stop = TextImage::kTabSpaces * Measure(" ", size);
    // Precondition for the cases below: were "ab" as wide as the stop, its tab would jump to the
    // next one and the expected width would be a whole stop short.
    ASSERT_GT(stop, Measure("ab", size));
    UiText& text = MakeText("a\tX", size);
    Draw();
    // With a stop at 40 pixels, say, "a" and "ab" both end before it, so X starts at 40 either
    // way; two leading tabs put it at 80.
    EXPECT_EQ(text.block().size().x, stop + Measure("X", size));
    text.text = "ab\tX";
    Draw();
    EXPECT_EQ(text.block().size().x, stop + Measure("X", size));
    text.text = "\t\tX";
    Draw();
    EXPECT_EQ(text.block().size().x, 2 * stop + Measure("X", size));
}

// A contrast outline goes behind the glyphs, round them, in white behind dark text and
// black behind light text, fading with the text.
TEST_F(UiTextTest, AContrastOutlineRimsTheGlyphsInTheOppositeShade) {
    UiText& text = MakeText("+ 120", 30);
    text.contrastOutline = 2;
    for (glm::vec4 colour : {glm::vec4(0, 0, 0, 1), glm::vec4(1, 1, 0, 0.5f)}) {
        text.color = colour;
        UiDrawList list = Draw();
        // Eight rim quads and then the glyphs themselves. Order matters because later quads cover
        // earlier ones.
        ASSERT_EQ(list.quads.size(), 9u);
        const UiQuad& glyphs = list.quads.back();
        EXPECT_EQ(glyphs.color, colour) << "the text itself is drawn last, on top";
        // Enough to tell these two colours apart: black sums to 0 and is dark, yellow sums to 2
        // and is light.
        bool dark = colour.r + colour.g < 1;
        // Starts inside out, so the first rim quad sets both corners. The loop stops one short of
        // the end to leave the glyph quad out.
        glm::vec2 low(1e9f), high(-1e9f);
        for (std::size_t i = 0; i + 1 < list.quads.size(); ++i) {
            const UiQuad& rim = list.quads[i];
            EXPECT_EQ(rim.image, glyphs.image);
            EXPECT_EQ(rim.color.r, dark ? 1 : 0);
            EXPECT_LE(rim.color.a, colour.a);
            low = glm::min(low, glm::vec2(rim.rect));
            high = glm::max(high, glm::vec2(rim.rect));
        }
        EXPECT_EQ(low, glm::vec2(glyphs.rect) - 2.0f) << "two pixels out each way";
        EXPECT_EQ(high, glm::vec2(glyphs.rect) + 2.0f);
    }
}

// One anchor and where it should put the block, given as the share of the free space left before
// it on each axis.
struct AlignCase {
    const char* name;
    TextAnchor anchor;
    float horizontal;  // 0 left edge, 0.5 centred, 1 right edge of the rect
    float vertical;    // 0 bottom, 0.5 middle, 1 top
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds only the parameter interface, because UiTextTest already brings the ::testing::Test base;
// TestWithParam would bring in a second one.
class UiTextAlignTest : public UiTextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(UiTextAlignTest, PlacesTheBlockInsideTheRect) {
    const AlignCase& c = GetParam();
    UiText& text = MakeText("Hi there", 20);
    text.alignment = c.anchor;
    UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    // Holds x, y, width and height. For a block 80 wide, the centred case expects x = 100 + (400 -
    // 80) * 0.5 = 260.
    glm::vec4 q = list.quads[0].rect;
    // The rect is (100, 100, 400, 200); whole pixels allow half a pixel of rounding.
    EXPECT_NEAR(q.x, 100 + (400 - q.z) * c.horizontal, 0.5f);
    EXPECT_NEAR(q.y, 100 + (200 - q.w) * c.vertical, 0.5f);
    EXPECT_EQ(q.x, std::round(q.x));
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, UiTextAlignTest,
    ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 1},
                      AlignCase{"UpperCenter", TextAnchor::UpperCenter, 0.5f, 1},
                      AlignCase{"UpperRight", TextAnchor::UpperRight, 1, 1},
                      AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 0.5f},
                      AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AlignCase{"MiddleRight", TextAnchor::MiddleRight, 1, 0.5f},
                      AlignCase{"LowerLeft", TextAnchor::LowerLeft, 0, 0},
                      AlignCase{"LowerCenter", TextAnchor::LowerCenter, 0.5f, 0},
                      AlignCase{"LowerRight", TextAnchor::LowerRight, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Columns of the first line's band that hold any ink.
std::pair<int, int> InkColumnsOfFirstLine(const Image& image, int lineHeight) {
    // Without ink these stay as they are, leaving lo greater than hi, which the caller's ASSERT_LE
    // catches.
    int lo = image.width, hi = -1;
    // Scans the top rows only, clamped for a picture shorter than one line. Alpha is the fourth
    // byte of a pixel: at width 100, pixel (5, 2) has it at (2 * 100 + 5) * 4 + 3 = 823. The
    // threshold skips faint edge pixels.
    for (int y = 0; y < std::min(lineHeight, image.height); ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 64) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

TEST_F(UiTextTest, ShorterLinesLineUpWithTheAlignment) {
    // The long second line sets the picture's width, which gives the short first line room to
    // move.
    UiText& text = MakeText("I\nIIIIIIIIII", 30);
    const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter,
                                  TextAnchor::UpperRight};
    int centres[3] = {};
    for (int i = 0; i < 3; ++i) {
        text.alignment = anchors[i];
        UiDrawList list = Draw();
        ASSERT_EQ(list.quads.size(), 1u);
        const Image& image = *list.quads[0].image;
        auto [lo, hi] = InkColumnsOfFirstLine(image, text.block().lineHeight());
        ASSERT_LE(lo, hi);
        centres[i] = (lo + hi) / 2;
        if (i == 0) {
            // In a picture 160 wide, the "I" must begin before column 20, be centred within 16 of
            // column 80, or end after column 140.
            EXPECT_LT(lo, image.width / 8);
        } else if (i == 1) {
            EXPECT_NEAR(centres[i], image.width / 2, image.width / 10);
        } else {
            EXPECT_GT(hi, image.width * 7 / 8);
        }
    }
    EXPECT_LT(centres[0], centres[1]);
    EXPECT_LT(centres[1], centres[2]);
}

TEST_F(UiTextTest, RendersWhiteGlyphsTintedByTheQuadColour) {
    UiText& text = MakeText("Score 120", 24);
    text.color = {1, 0.5f, 0, 0.75f};
    UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].color, text.color);
    const Image& image = *list.quads[0].image;
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width) * image.height * 4);
    int inked = 0;
    // Checked at transparent pixels too: the shape lives in alpha alone, and the colour comes from
    // the quad.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        EXPECT_EQ(image.rgba[i], 255);
        EXPECT_EQ(image.rgba[i + 1], 255);
        if (image.rgba[i + 3] > 200) ++inked;
    }
    // The lower bound proves that glyphs were drawn, the upper one that the block is not a filled
    // box.
    EXPECT_GT(inked, 20);
    EXPECT_LT(inked, image.width * image.height / 2);
}

TEST_F(UiTextTest, BoldIsWider) {
    UiText& text = MakeText("Lanefire", 24);
    Draw();
    int normal = text.block().size().x;
    text.fontStyle = FontStyle::Bold;
    Draw();
    EXPECT_GT(text.block().size().x, normal);
}

TEST_F(UiTextTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string words = "Collect coins to unlock faster cars and bigger guns";
    UiText& text = MakeText(words, 40, {200, 60});
    text.bestFit = true;
    text.bestFitMinSize = 6;
    Draw();
    int applied = text.block().appliedPixelSize();
    EXPECT_LT(applied, 40);
    EXPECT_GT(applied, 6);
    EXPECT_LE(text.block().size().x, 200);
    EXPECT_LE(text.block().size().y, 60);

    // One size up no longer fits.
    UiText& bigger = MakeText(words, applied + 1, {200, 60});
    // This text has no best fit, so it keeps the size asked for and wraps to a block taller than
    // 60.
    Draw();
    EXPECT_GT(bigger.block().size().y, 60);

    // Never below the minimum, even when that overflows.
    text.bestFitMinSize = 30;
    Draw();
    EXPECT_EQ(text.block().appliedPixelSize(), 30);
}

TEST_F(UiTextTest, RendersAtScreenPixelsOnAScaledCanvas) {
    canvas_.constantScaleFactor = 2;
    UiText& text = MakeText("Go", 16);
    UiDrawList list = Draw();
    // The font is rendered at 16 * 2 = 32 pixels instead of being enlarged afterwards.
    EXPECT_EQ(text.block().appliedPixelSize(), 32);
    ASSERT_EQ(list.quads.size(), 1u);
    // Upper-left of the rect, which sits at (200, 200) and is 800×400 pixels.
    EXPECT_FLOAT_EQ(list.quads[0].rect.x, 200);
    // Y grows upward, so the bottom edge plus the height is the block's top: 200 + 400.
    EXPECT_FLOAT_EQ(list.quads[0].rect.y + list.quads[0].rect.w, 600);
}

TEST_F(UiTextTest, RendersAgainOnlyWhenTheLookChanges) {
    UiText& text = MakeText("Lives 3", 20, {300, 100});
    Draw();
    Draw();
    EXPECT_EQ(text.block().renderCount(), 1);
    text.color = {1, 0, 0, 1};
    text.alignment = TextAnchor::LowerLeft;  // moves the quad, not the pixels
    Draw();
    EXPECT_EQ(text.block().renderCount(), 1);
    text.text = "Lives 2";
    Draw();
    EXPECT_EQ(text.block().renderCount(), 2);
    text.fontSize = 22;
    Draw();
    EXPECT_EQ(text.block().renderCount(), 3);
    // Width counts as part of the look because lines wrap at it.
    text.Find<LayoutRect>()->sizeOffset.x = 250;
    Draw();
    EXPECT_EQ(text.block().renderCount(), 4);
    text.Find<LayoutRect>()->sizeOffset.y = 50;  // height alone: same pixels
    Draw();
    EXPECT_EQ(text.block().renderCount(), 4);
}

// Blocks are white and tinted when drawn: texts that differ only in colour share one
// picture, and a screen built again (as on a second visit) finds its labels ready.
TEST_F(UiTextTest, TextsOfOneLookShareAPictureAcrossColoursAndRebuilds) {
    UiText& red = MakeText("Shared label", 20);
    UiText& blue = MakeText("Shared label", 20);
    red.color = {1, 0, 0, 1};
    blue.color = {0, 0, 1, 1};
    UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_EQ(list.quads[0].image, list.quads[1].image);
    EXPECT_FALSE(list.quads[0].image->mipmaps) << "screen text is drawn at its own size";
    // The id is kept because a pointer proves little later on: a new picture could get the old
    // one's address.
    const std::uint64_t id = list.quads[0].image->id;
    engine().Destroy(red.object());
    engine().Destroy(blue.object());
    engine().Step();
    list = Draw();
    EXPECT_TRUE(list.quads.empty());
    UiText& again = MakeText("Shared label", 20);
    list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].image->id, id);
    EXPECT_EQ(again.block().size(), glm::ivec2(list.quads[0].rect.z, list.quads[0].rect.w));
    // Another text gets a picture of its own.
    again.text = "Shared label 2";
    list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_NE(list.quads[0].image->id, id);
}

TEST_F(UiTextTest, EmptyTextDrawsNothing) {
    MakeText("", 20);
    // Spaces have a width but no ink, so they must yield no quad either.
    MakeText("   ", 20);
    EXPECT_TRUE(Draw().quads.empty());
}

TEST_F(UiTextTest, MissingFontReportsOnceAndDrawsNothing) {
    const std::string file = "/nonexistent/ui-text-test-font.ttf";
    UiText& a = MakeText("first", 20);
    // Another size of the same missing file, so a report made once per file and size would be
    // counted twice.
    UiText& b = MakeText("second", 24);
    a.fontFile = file;
    b.fontFile = file;
    EXPECT_TRUE(Draw().quads.empty());
    // Changed text needs a new render, which must not repeat the report.
    a.text = "changed";
    EXPECT_TRUE(Draw().quads.empty());
    int mentions = 0;
    for (const std::string& line : log().lines)
        if (line.find(file) != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
}

}  // namespace
