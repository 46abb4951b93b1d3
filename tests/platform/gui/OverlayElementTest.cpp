/*
 * Checks flat overlay pictures and texts end to end: an element is placed in the scene, the
 * engine's UiSystem gathers quads, and the tests compare the quads with hand-worked pixels.
 * Positions are shares of the screen, with y counted upwards, and the pixel settings are added on
 * top of them. Each draw gathers a new list from the live elements, so a test can change a setting
 * and draw again to see its effect.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/gui/OverlayText.h"
#include "platform/gui/UiScene.h"
#include "platform/gui/UiSystem.h"

using namespace lf;

namespace {

class OverlayElementTest : public UiScene {
protected:
    // The object gets no parent, so the position given here is the viewport point itself: (0.5,
    // 0.25) is pixel (640, 180) on the 1280×720 screen.
    template <class T>
    T& Make(glm::vec3 position) {
        SceneObject& object = engine().CreateObject("overlay");
        object.transform().SetPosition(position);
        return object.Add<T>();
    }
    UiDrawList Draw() {
        UiDrawList list;
        engine().Get<UiSystem>().Collect(list);
        return list;
    }
};

// The area's corner is added to the viewport point: 640 - 32 = 608 and 180 - 16 = 164. On the
// larger screen the point moves to (960, 270), but the inset and the size stay in pixels, giving
// (928, 254).
TEST_F(OverlayElementTest, TexturePlacesItsInsetFromTheViewportPoint) {
    OverlayPicture& t = Make<OverlayPicture>({0.5f, 0.25f, 0});
    t.texture = std::make_shared<Image>();
    t.pixelArea = {-32, -16, 64, 32};
    UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    ExpectRectNear(list.quads[0].rect, {608, 164, 64, 32});
    EXPECT_EQ(list.quads[0].image, t.texture);

    screen().width = 1920;
    screen().height = 1080;
    ExpectRectNear(Draw().quads.at(0).rect, {928, 254, 64, 32});
    // The hit area follows the new screen size too: its left edge is now 928, so x 930 is inside
    // and 920 is outside.
    EXPECT_TRUE(t.HitTest({930, 260}));
    EXPECT_FALSE(t.HitTest({920, 260}));
}

TEST_F(OverlayElementTest, TextureColourIsDoubledSoMidGreyIsNeutral) {
    OverlayPicture& t = Make<OverlayPicture>({0, 0, 0});
    t.texture = std::make_shared<Image>();
    t.pixelArea = {0, 0, 8, 8};
    // The colour is not set yet, so this also pins the default: it has to be 0.5 in all four
    // channels, alpha included, to come out as 1.
    EXPECT_EQ(Draw().quads.at(0).color, glm::vec4(1));
    t.color = {0.25f, 0.5f, 0.75f, 0.1f};
    EXPECT_EQ(Draw().quads.at(0).color, glm::vec4(0.5f, 1, 1.5f, 0.2f));
    // A picture without a texture gives no quad at all, not a plain coloured one.
    t.texture = nullptr;
    EXPECT_TRUE(Draw().quads.empty());
}

struct AnchorCase {
    const char* name;
    TextAnchor anchor;
    float horizontal;  // share of the block left of the point
    float vertical;    // share of the block below the point
};

// GoogleTest finds this overload by argument type and shows the case by name in failure messages.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlayTextAnchorTest : public OverlayElementTest,
                              public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(OverlayTextAnchorTest, AnchorPicksWhichPointOfTheBlockSitsThere) {
    const AnchorCase& c = GetParam();
    OverlayText& text = Make<OverlayText>({0.5f, 0.5f, 0});
    text.text = "Ready?";
    text.fontSize = 24;
    text.pixelOffset = {10, -5};
    text.anchor = c.anchor;
    UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    glm::vec4 q = list.quads[0].rect;
    EXPECT_EQ(q.z, static_cast<float>(text.block().size().x));
    EXPECT_EQ(q.w, static_cast<float>(text.block().size().y));
    // The point is 640 + 10 = 650 across and 360 - 5 = 355 up. UpperRight has shares 1 and 1, so
    // the block lies wholly left of and below it; LowerCenter is centred across and stands on it.
    EXPECT_NEAR(q.x, 650 - q.z * c.horizontal, 0.5f);
    EXPECT_NEAR(q.y, 355 - q.w * c.vertical, 0.5f);
    ExpectRectNear(text.ScreenRect(screen()), q);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, OverlayTextAnchorTest,
    ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::UpperLeft, 0, 1},
                      AnchorCase{"UpperRight", TextAnchor::UpperRight, 1, 1},
                      AnchorCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AnchorCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 0.5f},
                      AnchorCase{"LowerCenter", TextAnchor::LowerCenter, 0.5f, 0},
                      AnchorCase{"LowerRight", TextAnchor::LowerRight, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayElementTest, TextAlignmentLinesUpTheLines) {
    OverlayText& text = Make<OverlayText>({0.5f, 0.5f, 0});
    // The long second line makes the block wide, which leaves the single letter of the first line
    // room to move.
    text.text = "I\nIIIIIIIIIIII";
    text.fontSize = 30;
    text.color = {0, 1, 0, 1};
    auto firstLineInk = [&] {
        UiDrawList list = Draw();
        EXPECT_EQ(list.quads.size(), 1u);
        // Text colour reaches the quad as it is, without the doubling that pictures get.
        EXPECT_EQ(list.quads[0].color, text.color);
        const Image& image = *list.quads.at(0).image;
        // Both bounds start outside the image, so the first inked pixel sets them both.
        int lo = image.width, hi = -1;
        for (int y = 0; y < text.block().lineHeight(); ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 64) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair<float, float>(lo / static_cast<float>(image.width),
                                       hi / static_cast<float>(image.width));
    };
    text.alignment = TextAlignment::Left;
    EXPECT_LT(firstLineInk().first, 0.1f);
    text.alignment = TextAlignment::Right;
    EXPECT_GT(firstLineInk().second, 0.9f);
    text.alignment = TextAlignment::Center;
    auto [lo, hi] = firstLineInk();
    EXPECT_NEAR((lo + hi) / 2, 0.5f, 0.1f);
}

TEST_F(OverlayElementTest, InactiveOrDisabledOverlaysStayHidden) {
    OverlayPicture& a = Make<OverlayPicture>({0, 0, 0});
    OverlayText& b = Make<OverlayText>({0.5f, 0.5f, 0});
    a.texture = std::make_shared<Image>();
    a.pixelArea = {0, 0, 4, 4};
    b.text = "x";
    EXPECT_EQ(Draw().quads.size(), 2u);
    // The two ways of hiding are tried side by side: switching off the component, and switching
    // off its object.
    a.SetEnabled(false);
    b.object().SetActiveFlag(false);
    EXPECT_TRUE(Draw().quads.empty());
    // The point lies inside the picture's 4×4 area, so a hidden picture must not catch touches
    // either.
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({1, 1}), nullptr);
}

}  // namespace
