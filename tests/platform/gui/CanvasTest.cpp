/*
 * Checks how a Canvas turns the screen size into a scale factor and how it converts points between
 * world, screen and canvas. UiScene supplies the engine, the screen and the canvas; a test changes
 * the screen fields directly and then reads the canvas, with no layout call in between. The
 * parameterised tests cover the blend of width and height fit and the least room a canvas keeps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gui/Canvas.h"
#include "platform/gui/UiScene.h"

using namespace lf;

namespace {

struct ScaleCase {
    glm::vec2 screen;
    // 0 fits by width alone, 1 by height alone, and values between blend the two.
    float match;
    float scale;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter when a case fails, so
// it must stay in the namespace of ScaleCase.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasScaleTest : public UiScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, BlendsWidthAndHeightFitLogarithmically) {
    const ScaleCase& c = GetParam();
    screen().width = static_cast<int>(c.screen.x);
    screen().height = static_cast<int>(c.screen.y);
    Canvas& canvas = MakeCanvas();
    // The scale is the width ratio to the power 1 - match, times the height ratio to the power
    // match. 2560x720 has ratios 2 and 1, so a match of 0.5 gives the square root of 2, about
    // 1.414, where a plain average would give 1.5.
    canvas.ScaleWithScreenSize({1280, 720}, c.match);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    glm::vec2 size = canvas.size();
    // The canvas measures the screen in its own units: 2560x720 at 1.414 is about 1810 by 509.
    EXPECT_NEAR(size.x, c.screen.x / c.scale, 1e-2f);
    EXPECT_NEAR(size.y, c.screen.y / c.scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{1280, 720}, 0.5f, 1},
                                           ScaleCase{{2560, 1440}, 0.0f, 2},
                                           ScaleCase{{2560, 1440}, 1.0f, 2},
                                           ScaleCase{{2560, 720}, 0.0f, 2},
                                           ScaleCase{{2560, 720}, 1.0f, 1},
                                           ScaleCase{{2560, 720}, 0.5f, std::sqrt(2.0f)},
                                           ScaleCase{{640, 720}, 0.5f, std::sqrt(0.5f)},
                                           ScaleCase{{1280, 1440}, 0.25f, std::pow(2.0f, 0.25f)}),
                         [](const auto& info) {
                             // Test names can't hold a decimal point, so the match is written in
                             // hundredths, as in 2560x720Match50.
                             const ScaleCase& c = info.param;
                             return std::to_string(static_cast<int>(c.screen.x)) + "x" +
                                    std::to_string(static_cast<int>(c.screen.y)) + "Match" +
                                    std::to_string(static_cast<int>(c.match * 100));
                         });

struct RoomCase {
    const char* name;
    glm::vec2 screen;
    glm::vec2 minimum;
    float scale;
};

class CanvasRoomTest : public UiScene, public ::testing::WithParamInterface<RoomCase> {};

// A canvas with a least room keeps a layout of that size whole on any window shape, and
// is never scaled up beyond the blend for it.
TEST_P(CanvasRoomTest, KeepsItsLeastRoomOnScreen) {
    const RoomCase& c = GetParam();
    screen().width = static_cast<int>(c.screen.x);
    screen().height = static_cast<int>(c.screen.y);
    Canvas& canvas = MakeCanvas();
    canvas.ScaleWithScreenSize({1280, 720}, 0.5f);
    // The least room caps the scale at screen size over minimum size on each axis, and the
    // smallest of the blend and the two caps wins.
    canvas.minimumSize = c.minimum;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    // The small margin absorbs float rounding, since the tight axis lands right on the minimum.
    EXPECT_GE(canvas.size().x + 1e-2f, c.minimum.x);
    EXPECT_GE(canvas.size().y + 1e-2f, c.minimum.y);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasRoomTest,
    ::testing::Values(RoomCase{"Reference", {1280, 720}, {1280, 720}, 1},
                      RoomCase{"Tall", {600, 1000}, {1280, 720}, 600.0f / 1280},
                      RoomCase{"Wide", {1800, 500}, {1280, 720}, 500.0f / 720},
                      RoomCase{"PhoneSideways", {2400, 1080}, {1280, 720}, 1.5f},
                      RoomCase{"RoomyEnoughKeepsTheBlend", {2560, 1440}, {1280, 720}, 2},
                      RoomCase{"NoLeastRoom", {600, 1000}, {0, 0}, 0.80687f}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

using CanvasTest = UiScene;

TEST_F(CanvasTest, ConstantPixelSizeKeepsItsFactorOnAnyScreen) {
    Canvas& canvas = MakeCanvas();
    canvas.constantScaleFactor = 2;
    // Changed after the canvas was set up: the factor stays at 2 and the size becomes 1920 / 2.
    screen().width = 1920;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    EXPECT_FLOAT_EQ(canvas.size().x, 960);
    // Converting to canvas units divides by the factor, and the way back multiplies by it.
    glm::vec2 c = canvas.ScreenToCanvas({100, 50});
    EXPECT_FLOAT_EQ(c.x, 50);
    EXPECT_FLOAT_EQ(c.y, 25);
    glm::vec2 s = canvas.CanvasToScreen(c);
    EXPECT_FLOAT_EQ(s.x, 100);
    EXPECT_FLOAT_EQ(s.y, 50);
}

TEST_F(CanvasTest, OnlyTheTopCanvasOfATreeIsARoot) {
    Canvas& outer = MakeCanvas("outer");
    // Being a root depends on the canvases above in the tree, so the nested one is parented to the
    // outer transform.
    SceneObject& inner = engine().CreateObject("inner", &outer.transform());
    Canvas& innerCanvas = inner.Add<Canvas>();
    EXPECT_TRUE(outer.isRootCanvas());
    EXPECT_FALSE(innerCanvas.isRootCanvas());
}

TEST_F(CanvasTest, WorldPointsLandOnTheCanvasThroughTheCamera) {
    Canvas& canvas = MakeCanvas();
    canvas.ScaleWithScreenSize({640, 360}, 0);  // scale 2 on 1280×720
    glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 100.0f);
    glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 vp = projection * view;

    // A point on the camera's axis lands in the middle of the 640 by 360 canvas.
    auto ahead = canvas.WorldToCanvas(vp, {0, 0, 10});
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 320, 1e-2f);
    EXPECT_NEAR(ahead->y, 180, 1e-2f);

    // Up in the world is up on the canvas, whatever the handedness of the camera.
    auto above = canvas.WorldToCanvas(vp, {0, 2, 10});
    ASSERT_TRUE(above.has_value());
    EXPECT_GT(above->y, 180);

    // Dividing by this point's negative w would put it at the centre of the canvas too, so a point
    // behind the camera has to give no value at all.
    EXPECT_FALSE(canvas.WorldToCanvas(vp, {0, 0, -10}).has_value());
}

}  // namespace
