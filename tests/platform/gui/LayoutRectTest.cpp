/*
 * Checks where LayoutRect puts a rectangle, given its anchors, pivot, offset and size, by
 * comparing screen rectangles with figures worked out by hand. Rects hang under a canvas, under
 * each other or under plain objects, and each resolves against the nearest rect above it. Several
 * tests change the screen or a parent and read again at once, so a result kept from an earlier
 * read would fail them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Transform.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiScene.h"

using namespace lf;

namespace {

struct LayoutCase {
    const char* name;
    // The five pairs are the lower anchor, the upper anchor, the pivot, the offset and the size.
    // Anchors and pivot are fractions, of the parent and of the rect itself.
    Placement placement;
    // Lower left corner, then width and height; y grows upwards.
    glm::vec4 at1280x720;
    glm::vec4 at1920x1080;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// The pivot is placed at the anchor plus the offset. For PivotOffCentre on the smaller screen that
// is (640, 100); taking off a quarter of 80 and all of 40 gives the corner (620, 60). Where the
// anchors differ, the size is added to the span between them: 1280 - 100 = 1180 in the uneven
// stretch.
const LayoutCase kLayoutCases[] = {
    {"CentredDefault", {}, {590, 310, 100, 100}, {910, 490, 100, 100}},
    {"BottomLeftCorner",
     {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {64, 64}},
     {20, 30, 64, 64},
     {20, 30, 64, 64}},
    {"TopRightCornerInset",
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}},
     {1070, 660, 200, 50},
     {1710, 1020, 200, 50}},
    {"PivotOffCentre",
     {{0.5f, 0}, {0.5f, 0}, {0.25f, 1}, {0, 100}, {80, 40}},
     {620, 60, 80, 40},
     {940, 60, 80, 40}},
    {"StretchAcrossTheBottom",
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80}},
     {20, 10, 1240, 80},
     {20, 10, 1880, 80}},
    {"StretchBothWaysWithUnevenOffsets",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, -5}, {-100, -50}},
     {60, 20, 1180, 670},
     {60, 20, 1820, 1030}},
    {"StretchLeftHalf",
     {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}},
     {0, 0, 640, 720},
     {0, 0, 960, 1080}},
};

class RectLayoutTest : public UiScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, ResolvesAgainstTheCanvasAtTwoScreenSizes) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    LayoutRect& rect = MakeRect("r", canvas, c.placement);
    ExpectRectNear(rect.ScreenRect(), c.at1280x720);
    // The same rect is read again after the resize, with nothing told to lay it out anew.
    screen().width = 1920;
    screen().height = 1080;
    ExpectRectNear(rect.ScreenRect(), c.at1920x1080);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LayoutRectTest = UiScene;

TEST_F(LayoutRectTest, OwnRectIsMeasuredFromThePivot) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& rect =
        MakeRect("r", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}});
    // The pivot is the origin, so the corner lies at minus pivot times size: -0.25 * 100 and -0.75
    // * 40.
    ExpectRectNear(rect.rect(), {-25, -30, 100, 40});
    // Stretched: the size comes from the parent.
    LayoutRect& wide = MakeRect("w", canvas, {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {-80, 30}});
    // 1280 - 80 = 1200 wide, and a pivot of 0 puts the corner on the origin.
    ExpectRectNear(wide.rect(), {0, 0, 1200, 30});
}

TEST_F(LayoutRectTest, OffsetsAndStretchPlaceTheEdges) {
    Canvas& canvas = MakeCanvas();
    // The lopsided pivot matters: offsets describe edges, so setting and reading them has to come
    // out the same wherever the pivot sits.
    LayoutRect& rect = MakeRect("r", canvas, {{0, 0}, {1, 1}, {0.3f, 0.8f}, {0, 0}, {0, 0}});
    rect.SetOffsets({10, 20}, {-30, -40});
    EXPECT_NEAR(rect.offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rect.offsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(rect.offsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(rect.offsetMax().y, -40, 1e-4f);
    // The upper offsets count from the parent's top right corner, hence negative insets: the width
    // is 1280 - 30 - 10.
    ExpectRectNear(rect.ScreenRect(), {10, 20, 1280 - 40, 720 - 60});

    // Replaces the earlier offsets with a margin of 15 on all four sides.
    rect.Stretch(15);
    ExpectRectNear(rect.ScreenRect(), {15, 15, 1250, 690});
}

TEST_F(LayoutRectTest, NestedRectsFollowTheirParentAndItsScale) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& panel =
        MakeRect("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}});
    // Scaling works about the pivot, here the centre at (640, 360), so 400x300 grows to 800x600
    // and its corner moves to (240, 60).
    panel.transform().SetLocalScale({2, 2, 1});
    LayoutRect& corner = MakeRect("corner", panel, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}});
    // Children are laid out in the panel's unscaled units and then scaled: 400 - 20 = 380 wide
    // becomes 760 on screen. The rect inside this one is doubled just once, from 30x20 to 60x40.
    LayoutRect& fill = MakeRect("fill", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    LayoutRect& deep = MakeRect("deep", fill, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 20}});

    ExpectRectNear(panel.ScreenRect(), {240, 60, 800, 600});
    ExpectRectNear(corner.ScreenRect(), {260, 80, 100, 100});
    ExpectRectNear(fill.ScreenRect(), {260, 80, 760, 560});
    ExpectRectNear(deep.ScreenRect(), {960, 600, 60, 40});

    // No stale layout: moving the parent moves the children at once.
    panel.anchorOffset = {-100, 50};
    ExpectRectNear(corner.ScreenRect(), {160, 130, 100, 100});
    ExpectRectNear(deep.ScreenRect(), {860, 650, 60, 40});
}

TEST_F(LayoutRectTest, PlainTransformsInBetweenPassTheirParentRectThrough) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& panel = MakeRect("panel", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
    // This object has no LayoutRect. The child's anchors therefore refer to the panel, whose top
    // right corner is (300, 300), and 300 - 20 = 280.
    SceneObject& group = engine().CreateObject("group", &panel.transform());
    LayoutRect& child =
        MakeRect("child", group.transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
    ExpectRectNear(child.ScreenRect(), {280, 280, 20, 20});
}

TEST_F(LayoutRectTest, LaysOutInDesignUnitsOnAScaledCanvas) {
    Canvas& canvas = MakeCanvas();
    // Once the screen is 1920x1080 both ratios are 1.5, so sizes and offsets grow by 1.5: the
    // margin of 20 becomes 30 pixels.
    canvas.ScaleWithScreenSize({1280, 720}, 0.5f);
    screen().width = 1920;
    screen().height = 1080;
    LayoutRect& centred = MakeRect("c", canvas);
    LayoutRect& corner = MakeRect("k", canvas, {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 50}});
    ExpectRectNear(centred.ScreenRect(), {885, 465, 150, 150});
    ExpectRectNear(corner.ScreenRect(), {1920 - 30 - 150, 30, 150, 75});
    // The rect covers 1740 to 1890 across and 30 to 105 up, so the second point falls ten pixels
    // below it.
    EXPECT_TRUE(corner.ContainsScreenPoint({1800, 50}));
    EXPECT_FALSE(corner.ContainsScreenPoint({1800, 20}));
    glm::vec2 local = corner.ScreenToLocal({1890, 30});  // its pivot corner
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
