/*
 * Checks the picture UiKit::RoundedRect makes against a slow reference that works out each pixel
 * on its own. Both get the same sizes and colours, and their RGBA bytes must match exactly, so a
 * rounding difference of one step in a channel fails. The shapes come from the parameter list at
 * the end, which leans towards sizes where a shortcut could go wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/UiKit.h"

namespace uikit_test {

std::uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest instead of down: 0.5 gives 127.5, then 128. The
    // clamp keeps the cast within 0 to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The picture worked out pixel by pixel, the plain way: what every shortcut must give.
std::vector<std::uint8_t> PlainRoundedRect(int w, int h, int radius, glm::vec4 top,
                                           glm::vec4 bottom, glm::vec4 edge, int edgeWidth) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < h; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const glm::vec4 row = glm::mix(top, bottom, py / fh);
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            float qx = std::abs(px - fw / 2) - (fw / 2 - r);
            float qy = std::abs(py - fh / 2) - (fh / 2 - r);
            float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // Signed distance to the outline, negative inside. With w 300 and radius 24, the
            // leftmost pixel halfway down has qx 23.5, so d is -0.5 and coverage is 1. The min
            // term carries the distance on inwards where both q values are negative.
            float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            glm::vec4 c = row;
            float edgeMix = std::clamp(d + static_cast<float>(edgeWidth) + 0.5f, 0.0f, 1.0f);
            // Without this test a width of 0 would still tint the smoothed corner pixels, where d
            // is above -0.5.
            if (edgeWidth > 0) c = glm::mix(c, edge, edgeMix);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a * coverage);
        }
    }
    return rgba;
}

struct RectCase {
    std::string name;
    int w, h, radius, edgeWidth;
};

class RoundedRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RoundedRectTest, HasTheSameBytesAsThePlainPixelByPixelPicture) {
    const RectCase& c = GetParam();
    const glm::vec4 top{0.31f, 0.52f, 0.93f, 1}, bottom{0.05f, 0.07f, 0.12f, 0.7f},
        edge{1, 1, 1, 0.75f};
    UiKit::Picture made = UiKit::RoundedRect(c.w, c.h, c.radius, top, bottom, edge, c.edgeWidth);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width, c.w);
    EXPECT_EQ(made->height, c.h);
    const std::vector<std::uint8_t> plain =
        PlainRoundedRect(c.w, c.h, c.radius, top, bottom, edge, c.edgeWidth);
    ASSERT_EQ(made->rgba.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(made->rgba[i], plain[i])
            << "pixel " << i / 4 % c.w << "," << i / 4 / c.w << " channel " << i % 4;
    // Asked again, the picture kept for the run is handed out, with the same bytes.
    EXPECT_EQ(UiKit::RoundedRect(c.w, c.h, c.radius, top, bottom, edge, c.edgeWidth), made);
}

// A radius past half the height is used as it stands, not cut down. In the 9 by 9 case even the
// centre, at d -4.5, is wholly edge colour.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoundedRectTest,
    ::testing::Values(RectCase{"Button", 300, 76, 24, 3}, RectCase{"Card", 1160, 600, 28, 3},
                      RectCase{"OddWidth", 161, 57, 18, 6}, RectCase{"NoEdgeLine", 240, 56, 16, 0},
                      RectCase{"SquareCorners", 40, 30, 0, 0},
                      RectCase{"RadiusPastHalf", 50, 20, 30, 2},
                      RectCase{"OnePixelWide", 1, 9, 4, 1},
                      RectCase{"EdgeWiderThanHalf", 9, 9, 2, 8}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.name; });

}  // namespace uikit_test
