#include <gtest/gtest.h>

#include "content/ShopPictures.h"

namespace {

int Alpha(const lf::Image& img, int x, int y) {
    return img.rgba[static_cast<std::size_t>((y * img.width + x) * 4 + 3)];
}

// The map pointer pops in at six times its size: the rows across a spoke's side fade in
// through partly covered pixels instead of stepping straight from clear to solid (only where
// the side runs straight down a pixel's edge may one step clear to solid).
TEST(ShopPicturesTest, ThePointersSpokesHaveSoftSides) {
    auto star = ShopPictures::Pointer(0);
    const lf::Image& img = *star;
    int rows = 0, hard = 0;
    // The rows through the upper spoke, above the middle where the spokes meet.
    for (int y = img.height / 20; y < img.height * 3 / 10; ++y) {
        int x = 0;
        while (x < img.width / 2 && Alpha(img, x, y) < 250) ++x;
        if (x == 0 || x >= img.width / 2) continue;
        ++rows;
        int before = Alpha(img, x - 1, y);
        if (before < 20) ++hard;
    }
    ASSERT_GT(rows, img.height / 10);
    EXPECT_LE(hard * 10, rows) << hard << " of " << rows << " rows step from clear to solid";
}

}  // namespace
