/*
 * Checks the scrollbar both ways: a value set in code moves the handle, and a pointer on the track
 * or handle changes the value. The fixture builds a track with a handle and records each value the
 * bar raises. The sums rest on one rule: the handle is size times the track long, and the value
 * spreads over what is left. With a 200 px track and size 0.25 the handle is 50 px long and
 * travels 150.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "platform/gui/UiScene.h"
#include "platform/gui/UiScrollbar.h"

using namespace lf;

namespace {

class UiScrollbarTest : public UiScene {
protected:
    // A track at (100, 50) of 200×20 pixels, or 20×200 standing up.
    UiScrollbar& Make(UiScrollbar::Direction direction, float size) {
        Canvas& canvas = MakeCanvas();
        bool vertical = direction == UiScrollbar::Direction::BottomToTop ||
                        direction == UiScrollbar::Direction::TopToBottom;
        glm::vec2 trackSize = vertical ? glm::vec2(20, 200) : glm::vec2(200, 20);
        LayoutRect& track =
            MakeRect("track", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, trackSize});
        // The handle starts without any size, so the extent the tests measure comes from the bar.
        handle_ = &MakeRect("handle", track, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        UiScrollbar& bar = track.object().Add<UiScrollbar>();
        bar.SetDirection(direction);
        bar.SetSize(size);
        bar.SetHandleRect(handle_);
        // Hooked up after the setters, so raised_ holds only what the test itself causes.
        bar.onValueChanged += [this](float v) { raised_.push_back(v); };
        return bar;
    }
    // Needs Make to have run, as that is where the handle is set.
    glm::vec4 Handle() const { return handle_->ScreenRect(); }

    LayoutRect* handle_ = nullptr;
    std::vector<float> raised_;
};

// The handle is the expected screen rect: x, y, width, height.
struct HandleCase {
    UiScrollbar::Direction direction;
    float value;
    glm::vec4 handle;
};

void PrintTo(const HandleCase& c, std::ostream* os) {
    *os << "direction " << static_cast<int>(c.direction) << " value " << c.value;
}

class UiScrollbarHandleTest : public UiScrollbarTest,
                              public ::testing::WithParamInterface<HandleCase> {};

// The value times 150 is the distance from the starting end. LeftToRight at 0.5 gives 100 + 75 =
// 175, RightToLeft at 0.2 gives 250 - 30 = 220, and BottomToTop at 0.6 gives 50 + 90 = 140.
// TopToBottom starts at 50 + 150 = 200, since y counts upwards.
TEST_P(UiScrollbarHandleTest, HandleFollowsTheValue) {
    const HandleCase& c = GetParam();
    UiScrollbar& bar = Make(c.direction, 0.25f);
    bar.SetValue(c.value);
    ExpectRectNear(Handle(), c.handle);
}

using D = UiScrollbar::Direction;
INSTANTIATE_TEST_SUITE_P(Cases, UiScrollbarHandleTest,
                         ::testing::Values(HandleCase{D::LeftToRight, 0, {100, 50, 50, 20}},
                                           HandleCase{D::LeftToRight, 0.5f, {175, 50, 50, 20}},
                                           HandleCase{D::LeftToRight, 1, {250, 50, 50, 20}},
                                           HandleCase{D::RightToLeft, 0, {250, 50, 50, 20}},
                                           HandleCase{D::RightToLeft, 0.2f, {220, 50, 50, 20}},
                                           HandleCase{D::BottomToTop, 0, {100, 50, 20, 50}},
                                           HandleCase{D::BottomToTop, 0.6f, {100, 140, 20, 50}},
                                           HandleCase{D::TopToBottom, 0, {100, 200, 20, 50}},
                                           HandleCase{D::TopToBottom, 1, {100, 50, 20, 50}}),
                         [](const auto& info) {
                             const HandleCase& c = info.param;
                             const char* way = c.direction == D::LeftToRight   ? "LeftToRight"
                                               : c.direction == D::RightToLeft ? "RightToLeft"
                                               : c.direction == D::BottomToTop ? "BottomToTop"
                                                                               : "TopToBottom";
                             // Test names may hold only letters, digits and underscores, so the
                             // value is written in hundredths: 0.6 becomes BottomToTopAt60.
                             return std::string(way) + "At" +
                                    std::to_string(static_cast<int>(c.value * 100));
                         });

// The second 0.5 changes nothing and raises nothing; 7 and -1 are raised as the clamped 1 and 0.
// The silent setter still moves the handle, to 100 + 0.1 × 150 = 115, but leaves no entry.
TEST_F(UiScrollbarTest, RaisesOnEveryChangeOnly) {
    UiScrollbar& bar = Make(D::LeftToRight, 0.25f);
    bar.SetValue(0.5f);
    bar.SetValue(0.5f);
    bar.SetValue(7);  // clamped
    bar.SetValueWithoutNotify(0.1f);
    EXPECT_FLOAT_EQ(bar.value(), 0.1f);
    ExpectRectNear(Handle(), {115, 50, 50, 20});
    bar.SetValue(-1);
    EXPECT_EQ(raised_, (std::vector<float>{0.5f, 1, 0}));
}

TEST_F(UiScrollbarTest, SizeSetsTheHandleLength) {
    UiScrollbar& bar = Make(D::LeftToRight, 0.5f);
    bar.SetValue(1);
    // Half the track is 100 px of handle, which at value 1 starts at 200 and ends flush with the
    // track.
    ExpectRectNear(Handle(), {200, 50, 100, 20});
    bar.SetSize(2);  // clamped to the whole track
    EXPECT_FLOAT_EQ(bar.size(), 1);
    // A handle as long as the track has no room to travel, so it starts at 100 though the value
    // was set to 1.
    ExpectRectNear(Handle(), {100, 50, 200, 20});
}

TEST_F(UiScrollbarTest, DraggingTheHandleKeepsTheGrabPoint) {
    UiScrollbar& bar = Make(D::LeftToRight, 0.25f);
    // Grab 5 px into the handle (its middle is at 125) and slide 30 px right.
    bar.PointerDown({105, 60});
    EXPECT_TRUE(bar.dragging());
    // Pressing the handle itself doesn't move it; a jump of its middle to the pointer would have
    // raised a value.
    EXPECT_TRUE(raised_.empty());
    bar.Drag({135, 60});
    EXPECT_NEAR(bar.value(), 30.0f / 150, 1e-5f);
    bar.Drag({180, 10});  // off the track across: only the length counts
    // Drags count from the press at 105, not from the previous drag: 180 - 105 = 75 px of the 150.
    EXPECT_NEAR(bar.value(), 75.0f / 150, 1e-5f);
    bar.Drag({900, 60});
    EXPECT_FLOAT_EQ(bar.value(), 1);
    bar.PointerUp();
    EXPECT_FALSE(bar.dragging());
    // One entry for each of the three drags; letting go adds none.
    ASSERT_EQ(raised_.size(), 3u);
    EXPECT_FLOAT_EQ(raised_.back(), 1);
}

TEST_F(UiScrollbarTest, PressingTheTrackBringsTheHandleUnderThePointer) {
    UiScrollbar& bar = Make(D::LeftToRight, 0.25f);
    bar.PointerDown({225, 60});
    // The press is 125 px along the track. Half a handle, 25, comes off so that its middle lands
    // there, which puts its start at 100 of 150.
    EXPECT_NEAR(bar.value(), (125.0f - 25) / 150, 1e-5f);
    ExpectRectNear(Handle(), {200, 50, 50, 20});
    bar.Drag({235, 60});  // held by its middle from then on
    ExpectRectNear(Handle(), {210, 50, 50, 20});
}

// With no grab point known, the handle's middle goes to the pointer: 200 - 25 = 175.
TEST_F(UiScrollbarTest, DragWithoutPressHoldsTheMiddle) {
    UiScrollbar& bar = Make(D::LeftToRight, 0.25f);
    bar.Drag({200, 60});
    ExpectRectNear(Handle(), {175, 50, 50, 20});
}

// The value grows as y falls: 225 to 195 is 30 px, so 30 / 150 = 0.2, and the handle's lower edge
// goes from 200 to 170.
TEST_F(UiScrollbarTest, ReversedDirectionsDragTheOtherWay) {
    UiScrollbar& bar = Make(D::TopToBottom, 0.25f);
    // The handle starts at the top (y 200..250); drag it down by 30 px.
    bar.PointerDown({110, 225});
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.Drag({110, 195});
    EXPECT_NEAR(bar.value(), 0.2f, 1e-5f);
    ExpectRectNear(Handle(), {100, 170, 20, 50});
}

}  // namespace
