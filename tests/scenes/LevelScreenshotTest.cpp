/*
 * Runs the game as a separate headless process, has it save a screenshot after 30 frames and
 * samples one pixel each of sky, road and grass. Channels are mostly compared with each other by a
 * margin, so modest changes in shade still pass.
 */
#include <gtest/gtest.h>

#include "platform/render/ImageIO.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Four bytes a pixel, alpha ignored: (640, 20) in a 1280-wide image starts at byte (20 * 1280 +
// 640) * 4 = 104960. Nothing checks the bounds, so the size is asserted before sampling.
Rgb At(const lf::Image& image, int x, int yFromTop) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// A cheap look at a rendered level: sky above, asphalt in the lanes, grass beside them.
TEST(LevelScreenshotTest, ShowsSkyRoadAndVerges) {
    lf::test::ScratchDir dir;
    auto run =
        RunLanefire("--headless --scene Level_1 --set selectedGun=1 --frames 30 --data-dir " +
                    dir.path().string() + " --screenshot " + (dir / "shot.png").string());
    // Only a run that reports it cannot draw is skipped; any other failure fails the test below.
    if (run.status != 0 && run.output.find("cannot draw") != std::string::npos)
        GTEST_SKIP() << "no OpenGL here: " << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    auto shot = lf::LoadImageFile((dir / "shot.png").string());
    ASSERT_TRUE(shot) << shot.error().message;
    const lf::Image& image = **shot;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    Rgb sky = At(image, 640, 20);
    EXPECT_GT(sky.b, sky.r + 40) << "sky";
    Rgb road = At(image, 600, 560);
    EXPECT_LT(std::abs(road.r - road.g), 20) << "asphalt";
    EXPECT_LT(std::abs(road.g - road.b), 25) << "asphalt";
    EXPECT_LT(road.r, 130) << "asphalt";
    Rgb grass = At(image, 40, 380);
    EXPECT_GT(grass.g, grass.r + 30) << "grass";
    EXPECT_GT(grass.g, grass.b + 30) << "grass";
}

}  // namespace
