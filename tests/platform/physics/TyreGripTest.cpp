/*
 * Checks TyreGrip::Evaluate at chosen slips, forwards and backwards, and then at the edges where
 * its two points coincide or its stiffness is negative.
 */
#include <gtest/gtest.h>

#include "platform/physics/TyreGrip.h"
#include "support/CaseName.h"

using lf::TyreGrip;

namespace {

struct CurveCase {
    float slip;
    float grip;
};

class TyreGripTest : public ::testing::TestWithParam<CurveCase> {};

// Full grip to 1 m/s of slip, easing down to 0.6 at 3 m/s, then flat; either direction.
TEST_P(TyreGripTest, GripFollowsTheSlip) {
    // The grip falls in a straight line between the points: slip 2 is halfway from 1 to 3 and
    // gives 0.9, slip 2.5 is three quarters along and gives 1.2 - 0.75 * 0.6 = 0.75. The last
    // value, the stiffness, scales the result.
    TyreGrip curve{1, 1.2f, 3, 0.6f, 1};
    const CurveCase& c = GetParam();
    EXPECT_NEAR(curve.Evaluate(c.slip), c.grip, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(-c.slip), c.grip, 1e-6f);
    curve.stiffness = 0.5f;
    EXPECT_NEAR(curve.Evaluate(c.slip), c.grip * 0.5f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Points, TyreGripTest,
                         ::testing::Values(CurveCase{0, 1.2f}, CurveCase{0.5f, 1.2f},
                                           CurveCase{1, 1.2f}, CurveCase{2, 0.9f},
                                           CurveCase{2.5f, 0.75f}, CurveCase{3, 0.6f},
                                           CurveCase{40, 0.6f}),
                         [](const auto& info) {
                             return "Slip" + lf::test::NumberName(info.param.slip);
                         });

TEST(TyreGripEdgeTest, NeverNegativeAndSafeWhenThePointsMeet) {
    // Both points lie at slip 1, so there is no width to ease over. Slip 1 itself still gets the
    // first grip, and anything above it the second.
    TyreGrip sharp{1, 1, 1, 0.5f, 1};
    EXPECT_EQ(sharp.Evaluate(1), 1);
    EXPECT_EQ(sharp.Evaluate(1.0001f), 0.5f);
    // Unclamped, this would come to 1 * -1 = -1.
    TyreGrip negative{1, 1, 2, 0.5f, -1};
    EXPECT_EQ(negative.Evaluate(0.5f), 0);
}

}  // namespace
