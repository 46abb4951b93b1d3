/*
 * Checks what canvas images and raw images hand to the renderer. The fixture puts one graphic on a
 * fixed rect under a canvas, and the tests read back the single quad that UiSystem collects for
 * it. Image cases cover the radial fill, sprite and colour; raw image cases cover the change from
 * bottom-up to top-down texture coordinates.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiScene.h"
#include "platform/gui/UiSystem.h"

using namespace lf;

namespace {

class UiImageTest : public UiScene {
protected:
    // The base class is built first, so the engine already exists when the canvas is made.
    UiImageTest() : canvas_(MakeCanvas()) {}

    template <class T>
    T& Make() {
        // Anchors and pivot are all zero, so (10, 20) is the rect's lower left corner in pixels
        // and 64×32 its size.
        LayoutRect& rect = MakeRect("g", canvas_, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {64, 32}});
        return rect.object().Add<T>();
    }
    UiQuad OnlyQuad() {
        UiDrawList list;
        engine().Get<UiSystem>().Collect(list);
        // An EXPECT is used because ASSERT returns without a value and can't stand in a function
        // that returns one. The blank quad below keeps the test from reading an empty list.
        EXPECT_EQ(list.quads.size(), 1u);
        return list.quads.empty() ? UiQuad{} : list.quads[0];
    }

    Canvas& canvas_;
};

struct FillCase {
    const char* name;
    UiImage::Type type;
    float fillAmount;
    bool clockwise;
    float expectedFill;
    bool expectedClockwise;
};

// Shows the inputs of a case in failure messages, without the expected values.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << (c.type == UiImage::Type::Filled ? "filled " : "simple ") << c.fillAmount
        << (c.clockwise ? " clockwise" : " anticlockwise");
}

class UiImageFillTest : public UiImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiImageFillTest, PassesTheRadialFillThrough) {
    const FillCase& c = GetParam();
    UiImage& image = Make<UiImage>();
    image.type = c.type;
    image.fillAmount = c.fillAmount;
    image.fillClockwise = c.clockwise;
    // OnlyQuad also proves that an empty fill still yields a quad, with a fill of 0, and isn't
    // left out of the list.
    UiQuad q = OnlyQuad();
    EXPECT_FLOAT_EQ(q.radialFill, c.expectedFill);
    EXPECT_EQ(q.clockwise, c.expectedClockwise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiImageFillTest,
    ::testing::Values(
        FillCase{"PartClockwise", UiImage::Type::Filled, 0.3f, true, 0.3f, true},
        FillCase{"PartAnticlockwise", UiImage::Type::Filled, 0.75f, false, 0.75f, false},
        FillCase{"Empty", UiImage::Type::Filled, 0, true, 0, true},
        FillCase{"OverFullIsFull", UiImage::Type::Filled, 1.5f, true, 1, true},
        FillCase{"NegativeIsEmpty", UiImage::Type::Filled, -1, false, 0, false},
        // A simple image ignores the fill settings.
        FillCase{"SimpleIgnoresTheFill", UiImage::Type::Simple, 0.3f, false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiImageTest, DrawsItsSpriteInColourOverTheRect) {
    UiImage& image = Make<UiImage>();
    auto sprite = std::make_shared<Image>();
    image.sprite = sprite;
    image.color = {0.2f, 0.4f, 0.6f, 0.8f};
    UiQuad q = OnlyQuad();
    EXPECT_EQ(q.image, sprite);
    // The colour passes through unchanged, unlike that of an OverlayPicture, which is doubled.
    EXPECT_EQ(q.color, image.color);
    ExpectRectNear(q.rect, {10, 20, 64, 32});
    EXPECT_EQ(q.uv, glm::vec4(0, 0, 1, 1));

    image.sprite = nullptr;  // a plain block of colour
    // OnlyQuad still expects one quad here, so an image without a sprite is drawn, while an
    // OverlayPicture without a texture is not.
    EXPECT_EQ(OnlyQuad().image, nullptr);
}

struct UvCase {
    const char* name;
    glm::vec4 uvRect;  // x, y, w, h with y from the bottom
    glm::vec4 uv;      // u0, v0, u1, v1 with v from the top row
};

void PrintTo(const UvCase& c, std::ostream* os) {
    *os << "uvRect " << c.uvRect.x << "," << c.uvRect.y << "," << c.uvRect.z << "," << c.uvRect.w;
}

class UiRawImageUvTest : public UiImageTest, public ::testing::WithParamInterface<UvCase> {};

// The vertical axis is flipped: v0 = 1 - y - h and v1 = 1 - y, while u runs from x to x + w.
// InnerWindow has y 0.1 and h 0.2, so v goes from 0.7 to 0.9.
TEST_P(UiRawImageUvTest, TurnsTheUvRectIntoTopDownCoordinates) {
    UiRawImage& raw = Make<UiRawImage>();
    auto texture = std::make_shared<Image>();
    raw.texture = texture;
    raw.uvRect = GetParam().uvRect;
    UiQuad q = OnlyQuad();
    EXPECT_EQ(q.image, texture);
    glm::vec4 expected = GetParam().uv;
    // The flip subtracts floats such as 0.1 and 0.2 that have no exact binary form, hence the
    // small tolerance.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(q.uv[i], expected[i], 1e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiRawImageUvTest,
    ::testing::Values(UvCase{"Whole", {0, 0, 1, 1}, {0, 0, 1, 1}},
                      UvCase{"LowerLeftQuarter", {0, 0, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 1}},
                      UvCase{"UpperRightQuarter", {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}},
                      UvCase{"InnerWindow", {0.25f, 0.1f, 0.5f, 0.2f}, {0.25f, 0.7f, 0.75f, 0.9f}},
                      // Windows beyond the texture pass through as they are.
                      UvCase{"BeyondTheTexture", {1.5f, 0, 1, 1}, {1.5f, 0, 2.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
