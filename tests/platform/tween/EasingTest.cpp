/*
 * Checks the easing curves by name, turning each into its name and back, and by shape, evaluating
 * a curve at one time and requiring the value to fall in a band. The bands stand in a table that
 * yields one test per row. A new curve needs an entry both in kAll and in that table.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Easing.h"

namespace {

using lf::Ease;

constexpr Ease kAll[] = {Ease::linear,        Ease::easeInSine,  Ease::easeInOutSine,
                         Ease::easeInOutQuad, Ease::easeOutExpo, Ease::easeOutElastic,
                         Ease::easeInOutBack, Ease::easeOutBack};

TEST(EasingNamesTest, EveryCurveIsFoundByItsOwnName) {
    for (Ease ease : kAll) {
        const std::string name(lf::EaseName(ease));
        EXPECT_EQ(lf::EaseFromName(name), ease) << name;
    }
    // Names are case-sensitive, and an unknown one gives no value instead of falling back to some
    // curve.
    EXPECT_EQ(lf::EaseFromName("easeoutback"), std::nullopt);
    EXPECT_EQ(lf::EaseFromName(""), std::nullopt);
}

// The shape that tells one curve from another: a swapped or mistyped curve fails here.
struct Shape {
    Ease ease;
    float t;
    float low;
    float high;
};

class EasingShape : public ::testing::TestWithParam<Shape> {};

TEST_P(EasingShape, PassesThroughItsBand) {
    const float v = lf::Evaluate(GetParam().ease, GetParam().t);
    EXPECT_GE(v, GetParam().low);
    EXPECT_LE(v, GetParam().high);
}

// The bands sit around the usual formulas: easeInSine at 0.5 is 1 - cos(pi/4), about 0.293;
// easeInOutQuad at 0.25 is 2 x 0.0625 = 0.125; easeOutExpo at 0.5 is 1 - 2^-5, about 0.969.
INSTANTIATE_TEST_SUITE_P(Curves, EasingShape,
                         ::testing::Values(Shape{Ease::linear, 0.25f, 0.2499f, 0.2501f},
                                           // Slow start.
                                           Shape{Ease::easeInSine, 0.5f, 0.28f, 0.31f},
                                           Shape{Ease::easeInOutSine, 0.5f, 0.499f, 0.501f},
                                           Shape{Ease::easeInOutQuad, 0.25f, 0.124f, 0.126f},
                                           // Fast start.
                                           Shape{Ease::easeOutExpo, 0.5f, 0.96f, 0.98f},
                                           // Overshoots its end, then settles.
                                           Shape{Ease::easeOutElastic, 0.2f, 1.0f, 1.5f},
                                           Shape{Ease::easeOutBack, 0.7f, 1.0f, 1.2f},
                                           // Pulls back below its start first.
                                           Shape{Ease::easeInOutBack, 0.15f, -0.2f, 0.0f}),
                         [](const auto& info) {
                             // Test names may not hold a dot, so the time is written in
                             // hundredths: linear at 0.25 becomes linear_at_25.
                             return std::string(lf::EaseName(info.param.ease)) + "_at_" +
                                    std::to_string(static_cast<int>(info.param.t * 100));
                         });

}  // namespace
