/*
 * Draws UI quads through the renderer and checks the pixels that come back, and in places how many
 * UI draw calls they took. The shared fixture installs a UI source that copies its quads into the
 * renderer's draw list, so a test fills quads first and only then calls Frame(). Expected colours
 * are worked out by hand from the quad's rect, tint, picture and fill. Rects count pixels from the
 * bottom-left of the screen, whereas pictures are stored top row first, and several checks exist
 * to pin down that flip.
 */
#include "RenderScene.h"

using namespace lf;

namespace {

// What the default camera leaves where no quad lands. Tests compare against it exactly, so it must
// follow the clear colour MakeCamera() uses.
constexpr glm::ivec4 kPanelBlue{0, 0, 255, 255};

class UiRender : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the code below would run on a scene that was not set up.
        if (IsSkipped()) return;
        MakeCamera();
        // The lambda reads quads when a frame asks for them, not when it is installed, so tests
        // can fill the vector after SetUp.
        renderer().SetUiSource([this](Engine&, UiDrawList& list) {
            for (const UiQuad& q : quads) list.quads.push_back(q);
        });
    }
    std::vector<UiQuad> quads;
};

// The rect is x, y, width, height in pixels. Picture, uv and fill keep their defaults, which give
// a plain whole quad.
UiQuad Solid(glm::vec4 rect, glm::vec4 color) {
    UiQuad q;
    q.rect = rect;
    q.color = color;
    return q;
}

// The far edges are exclusive, so neighbouring rects share no pixel: {40, 20, 60, 30} holds x 40
// to 99 and y 20 to 49.
bool Inside(glm::vec4 r, int x, int y) {
    return x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w;
}

TEST_F(UiRender, QuadCoversItsPixelRectFromTheBottomLeft) {
    const glm::vec4 rect{40, 20, 60, 30};
    quads.push_back(Solid(rect, {1, 1, 0, 1}));
    Image frame = Frame();
    // The scan reaches 10 pixels beyond the rect on each side, so a shifted, flipped or oversized
    // quad fails as well as a missing one.
    for (int y = 10; y < 60; ++y)
        for (int x = 30; x < 110; ++x) {
            glm::ivec4 expected = Inside(rect, x, y) ? glm::ivec4(255, 255, 0, 255) : kPanelBlue;
            ASSERT_EQ(Pixel(frame, x, y), expected) << "at " << x << ", " << y;
        }
    EXPECT_EQ(renderer().stats().uiDrawCalls, 1);
}

TEST_F(UiRender, QuadsBlendInOrderOverTheView) {
    quads.push_back(Solid({0, 0, 100, 100}, {1, 0, 0, 1}));
    quads.push_back(Solid({50, 0, 100, 100}, {0, 1, 0, 0.5f}));
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, 25, 50), glm::ivec4(255, 0, 0, 255));
    // Half-transparent green over red gives 255 * 0.5 = 127.5 in both channels. The tolerance of 2
    // allows for either rounding.
    EXPECT_TRUE(Near(Pixel(frame, 75, 50), {128, 128, 0, 255}, 2));
    EXPECT_TRUE(Near(Pixel(frame, 125, 50), {0, 128, 128, 255}, 2));
}

// The four flags say which quarters of the quad should be white at this fill and direction.
struct FillCase {
    float fill;
    bool clockwise;
    bool topLeft, topRight, bottomLeft, bottomRight;
};

class UiRadialFill : public UiRender, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiRadialFill, ShowsItsShareOfATurnFromTheTop) {
    const FillCase& c = GetParam();
    UiQuad q = Solid({100, 40, 100, 100}, {1, 1, 1, 1});
    q.radialFill = c.fill;
    q.clockwise = c.clockwise;
    quads.push_back(q);
    Image frame = Frame();
    auto white = [&](int x, int y) { return Pixel(frame, x, y) == glm::ivec4(255); };
    // Points well inside each quarter of the square.
    EXPECT_EQ(white(125, 115), c.topLeft);
    EXPECT_EQ(white(175, 115), c.topRight);
    EXPECT_EQ(white(125, 65), c.bottomLeft);
    EXPECT_EQ(white(175, 65), c.bottomRight);
    // Just either side of the top of the start line.
    EXPECT_EQ(white(152, 135), c.fill > 0.02f && c.clockwise ? true : c.fill >= 0.98f);
    // This pixel's centre is 2.5 left of the start line at x = 150 and 45.5 above the quad's
    // centre, about 0.009 of a turn. An anticlockwise fill covers it almost at once, a clockwise
    // one only when nearly complete.
    EXPECT_EQ(white(147, 135), c.fill > 0.02f && !c.clockwise ? true : c.fill >= 0.98f);
}

// The fill starts at the top and sweeps in the given direction: 0.75 anticlockwise passes top
// left, bottom left and bottom right, leaving only the top right empty.
INSTANTIATE_TEST_SUITE_P(Fills, UiRadialFill,
                         ::testing::Values(FillCase{0.25f, true, false, true, false, false},
                                           FillCase{0.25f, false, true, false, false, false},
                                           FillCase{0.5f, true, false, true, false, true},
                                           FillCase{0.75f, false, true, false, true, true},
                                           FillCase{1.0f, true, true, true, true, true},
                                           FillCase{0.0f, true, false, false, false, false}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, and 0.25 appears twice,
                             // so the direction is part of the name.
                             return std::to_string(static_cast<int>(info.param.fill * 100)) +
                                    (info.param.clockwise ? "PercentClockwise"
                                                          : "PercentAnticlockwise");
                         });

TEST_F(UiRender, PicturesShowTheirTopRowAtTheTopAndHonourTheUvRect) {
    // 2×2: red, green on the top row; blue, white below.
    auto image = std::make_shared<Image>();
    image->width = image->height = 2;
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    UiQuad q = Solid({0, 0, 80, 80}, {1, 1, 1, 1});
    q.image = image;
    // The uv rect runs from the picture's top-left corner to its bottom-right, so v grows
    // downwards while screen y grows upwards.
    q.uv = {0, 0, 1, 1};
    quads.push_back(q);
    UiQuad right = q;
    right.rect = {100, 0, 80, 80};
    right.uv = {0.5f, 0.5f, 1, 1};  // the bottom-right quarter of the picture
    quads.push_back(right);
    Image frame = Frame();
    // Each texel spans 40 pixels with its centre 20 in. Samples this near the corners lie outside
    // those centres, where exact colours can be expected.
    EXPECT_EQ(Pixel(frame, 5, 75), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(frame, 75, 75), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(frame, 5, 5), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Pixel(frame, 75, 5), glm::ivec4(255, 255, 255, 255));
    // The pixel's centre samples v = 0.5 + 0.5 * 39.5 / 80 = 0.747, just short of the white
    // texel's centre at 0.75. A trace of the green texel above may blend in, hence the tolerance.
    EXPECT_TRUE(Near(Pixel(frame, 140, 40), glm::ivec4(255), 3)) << "filtered between texels";
    EXPECT_EQ(Pixel(frame, 175, 5), glm::ivec4(255, 255, 255, 255));
    // Both quads share one picture and go out together.
    EXPECT_EQ(renderer().stats().uiDrawCalls, 1);
}

// Filled and whole quads, with and without a picture, keep the list's order.
TEST_F(UiRender, AFilledPictureShowsOnlyItsShareBetweenWholeQuads) {
    auto green = std::make_shared<Image>();
    green->width = green->height = 1;
    green->rgba = {0, 255, 0, 255};
    quads.push_back(Solid({0, 0, 200, 100}, {1, 0, 0, 1}));
    UiQuad half = Solid({0, 0, 100, 100}, {1, 1, 1, 1});
    half.image = green;
    half.radialFill = 0.5f;
    quads.push_back(half);
    quads.push_back(Solid({90, 0, 20, 20}, {1, 1, 1, 1}));
    Image frame = Frame();
    // With the default direction, half a turn fills the right side, x 50 to 99. The left side must
    // let the red quad through.
    EXPECT_EQ(Pixel(frame, 75, 50), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(frame, 25, 50), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(frame, 150, 50), glm::ivec4(255, 0, 0, 255));
    // This point lies in all three quads, so white shows that the last one was drawn on top.
    EXPECT_EQ(Pixel(frame, 95, 10), glm::ivec4(255));
    // The filled quad sits between two whole ones. Merging those two into one call would break the
    // order.
    EXPECT_EQ(renderer().stats().uiDrawCalls, 3);
}

TEST_F(UiRender, ColourMultipliesThePicture) {
    auto image = std::make_shared<Image>();
    image->width = image->height = 1;
    image->rgba = {255, 128, 0, 255};
    UiQuad q = Solid({0, 0, 50, 50}, {1, 0, 1, 1});
    q.image = image;
    quads.push_back(q);
    // Green vanishes through the tint (128 * 0) and blue through the picture (0 * 1), so both
    // factors must take part.
    EXPECT_EQ(Pixel(Frame(), 25, 25), glm::ivec4(255, 0, 0, 255));
}

// Screen text goes without smaller copies; such a picture must still draw, at its own size
// and shrunk, and a picture with them beside it keeps its own.
TEST_F(UiRender, APictureWithoutMipmapsStillDrawsItsPixels) {
    auto plain = std::make_shared<Image>();
    plain->width = plain->height = 4;
    plain->rgba.assign(64, 255);
    // Clearing every green byte turns the white picture magenta.
    for (std::size_t i = 0; i < plain->rgba.size(); i += 4) plain->rgba[i + 1] = 0;
    plain->mipmaps = false;
    auto mipmapped = std::make_shared<Image>(*plain);
    // A fresh id tells the copy apart from plain. Otherwise the two could pass for one picture and
    // share one mipmaps setting.
    mipmapped->id = Image::NextId();
    mipmapped->mipmaps = true;
    UiQuad own = Solid({0, 0, 4, 4}, {1, 1, 1, 1});
    own.image = plain;
    // Four texels across two pixels call for a smaller copy, which this picture lacks. In OpenGL a
    // mipmap filter on a texture with missing levels reads black, so the filter must suit the
    // picture.
    UiQuad shrunk = Solid({10, 0, 2, 2}, {1, 1, 1, 1});
    shrunk.image = plain;
    UiQuad other = Solid({20, 0, 2, 2}, {1, 1, 1, 1});
    other.image = mipmapped;
    quads = {own, shrunk, other};
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, 1, 1), glm::ivec4(255, 0, 255, 255));
    EXPECT_EQ(Pixel(frame, 10, 0), glm::ivec4(255, 0, 255, 255));
    EXPECT_EQ(Pixel(frame, 20, 0), glm::ivec4(255, 0, 255, 255));
}

// A picture drawn at half and a quarter of its size shows its smaller copies: a fine
// black-and-white check blends to grey instead of picking some of its pixels.
TEST_F(UiRender, APictureDrawnShrunkShowsItsBlendedSmallerCopies) {
    auto check = std::make_shared<Image>();
    check->width = check->height = 8;
    check->rgba.resize(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Neighbouring texels alternate, so a 2×2 or 4×4 block is half white and averages
            // 127.5, while a single texel is pure black or white.
            std::uint8_t v = (x + y) % 2 ? 255 : 0;
            std::uint8_t* p = &check->rgba[static_cast<std::size_t>(y * 8 + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    UiQuad half = Solid({0, 0, 4, 4}, {1, 1, 1, 1});
    half.image = check;
    UiQuad quarter = Solid({10, 0, 2, 2}, {1, 1, 1, 1});
    quarter.image = check;
    quads = {half, quarter};
    Image frame = Frame();
    // The first two points lie in the half-size quad, the last two in the quarter-size one.
    for (glm::ivec2 at : {glm::ivec2(1, 1), glm::ivec2(3, 2), glm::ivec2(10, 0), glm::ivec2(11, 1)})
        EXPECT_TRUE(Near(Pixel(frame, at.x, at.y), {128, 128, 128, 255}, 2))
            << at.x << ", " << at.y << ": " << ::testing::PrintToString(Pixel(frame, at.x, at.y));
}

TEST_F(UiRender, TheSourceSeesTheDrawableScreenSize) {
    int width = 0, height = 0;
    // This replaces the fixture's source and captures locals by reference, so no frame may be
    // drawn once the test body has returned.
    renderer().SetUiSource([&](Engine& e, UiDrawList&) {
        width = e.screen().width;
        height = e.screen().height;
    });
    Frame();
    EXPECT_EQ(width, renderer().window().drawableWidth());
    EXPECT_EQ(height, renderer().window().drawableHeight());
    EXPECT_EQ(width, kWidth);
}

// A picture of four distinct texels in a row.
std::shared_ptr<Image> FourTexels() {
    auto image = std::make_shared<Image>();
    image->width = 4;
    image->height = 1;
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    return image;
}

TEST_F(UiRender, APictureAtItsSizeOnWholePixelsShowsEachTexelExactly) {
    UiQuad q = Solid({30, 40, 4, 1}, {1, 1, 1, 1});
    q.image = FourTexels();
    quads.push_back(q);
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, 30, 40), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(frame, 31, 40), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(frame, 32, 40), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Pixel(frame, 33, 40), glm::ivec4(255, 255, 0, 255));
}

TEST_F(UiRender, AShrunkPictureAveragesItsTexels) {
    // Four texels into one pixel: the mip chain's average, not one texel's colour.
    UiQuad q = Solid({30, 40, 1, 1}, {1, 1, 1, 1});
    q.image = FourTexels();
    quads.push_back(q);
    // Red and green each appear in two of the four texels (510 / 4 = 127.5) and blue in one (255 /
    // 4 = 63.75).
    EXPECT_TRUE(Near(Pixel(Frame(), 30, 40), {128, 128, 64, 255}, 3));
}

TEST_F(UiRender, AQuadPartlyOffTheScreenDrawsItsPartAndOneWhollyOffCostsNoDrawCall) {
    quads.push_back(Solid({-50, -50, 100, 100}, {1, 1, 0, 1}));
    auto green = std::make_shared<Image>();
    green->width = green->height = 1;
    green->rgba = {0, 255, 0, 255};
    // Three of these rects only touch a screen edge: the one at y = -80 with height 80 ends at y =
    // 0, which is exclusive. They check the boundary of the off-screen test.
    for (glm::vec4 away : {glm::vec4(-200, 0, 150, 50), glm::vec4(kWidth, 0, 50, 50),
                           glm::vec4(0, -80, 50, 80), glm::vec4(0, kHeight, 50, 50)}) {
        UiQuad off = Solid(away, {1, 1, 1, 1});
        off.image = green;
        quads.push_back(off);
        // Pictured and plain quads alternate, so any that were kept could add draw calls of their
        // own.
        quads.push_back(Solid(away, {1, 0, 0, 1}));
    }
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, 10, 10), glm::ivec4(255, 255, 0, 255));
    // The quad ends at -50 + 100 = 50, which makes 49 its last pixel both ways.
    EXPECT_EQ(Pixel(frame, 49, 49), glm::ivec4(255, 255, 0, 255));
    EXPECT_EQ(Pixel(frame, 60, 10), kPanelBlue);
    EXPECT_EQ(renderer().stats().uiDrawCalls, 1);
}

}  // namespace
