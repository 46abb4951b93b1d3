// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gui/detail/TextPictureCache.h"

using namespace lf;

namespace {

// Settings other than text and size keep their defaults, so two calls with the same arguments give
// equal cache keys.
TextSettings Words(const std::string& text, int size = 20) {
    TextSettings s;
    s.text = text;
    s.pixelSize = size;
    return s;
}

// A block of `bytes` pixel bytes (a quarter as many pixels).
TextPicture Block(std::size_t bytes) {
    auto image = std::make_shared<Image>();
    // Four bytes make a pixel, so 400 bytes become a row of 100; pass multiples of four.
    image->width = static_cast<int>(bytes / 4);
    image->height = 1;
    image->rgba.assign(bytes, 255);
    TextPicture picture;
    picture.image = image;
    picture.size = {image->width, 1};
    return picture;
}

TEST(TextPictureCache, FindsABlockOnlyForTheSameSettings) {
    // The limits are a block count and a byte total; the byte limit here is far too large to
    // matter.
    TextPictureCache cache(8, 1 << 20);
    TextPicture kept = Block(40);
    cache.Keep(Words("PLAY"), kept);
    const TextPicture* found = cache.Find(Words("PLAY"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->image, kept.image);
    TextSettings bold = Words("PLAY");
    bold.style = FontStyle::Bold;
    TextSettings wrapped = Words("PLAY");
    wrapped.wrapWidth = 100;
    TextSettings fitted = Words("PLAY");
    fitted.bestFit = true;
    // Each of these differs from the kept settings in one respect only, down to a trailing space,
    // and each must miss.
    for (const TextSettings& other : {Words("PLAY", 21), Words("PLAY "), bold, wrapped, fitted})
        EXPECT_EQ(cache.Find(other), nullptr) << other.text << " " << other.pixelSize;
}

// Find counts as a use, so looking up "a" saves it although it was kept first.
TEST(TextPictureCache, OverItsCountTheBlockUsedLongestAgoGoes) {
    TextPictureCache cache(3, 1 << 20);
    cache.Keep(Words("a"), Block(40));
    cache.Keep(Words("b"), Block(40));
    cache.Keep(Words("c"), Block(40));
    ASSERT_NE(cache.Find(Words("a")), nullptr);  // "a" is now the latest used; "b" the oldest
    cache.Keep(Words("d"), Block(40));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.Find(Words("b")), nullptr);
    for (const char* kept : {"a", "c", "d"}) EXPECT_NE(cache.Find(Words(kept)), nullptr) << kept;
}

TEST(TextPictureCache, OverItsBytesOldBlocksGoAndABlockTooLargeIsNotKept) {
    TextPictureCache cache(100, 1000);
    cache.Keep(Words("a"), Block(400));
    cache.Keep(Words("b"), Block(400));
    cache.Keep(Words("c"), Block(400));
    // Three blocks would take 1200 of the 1000 bytes, so "a" goes and 800 remain.
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(cache.Find(Words("a")), nullptr);
    // This block alone is over the limit, so it is turned away without pushing out "b" and "c".
    cache.Keep(Words("huge"), Block(1200));
    EXPECT_EQ(cache.Find(Words("huge")), nullptr);
    EXPECT_EQ(cache.size(), 2u);
    // Keeping the same settings again replaces the block and its bytes.
    cache.Keep(Words("b"), Block(100));
    // The old 400 bytes of "b" are taken off before the new 100 are added: 800 - 400 + 100 = 500.
    EXPECT_EQ(cache.bytes(), 500u);
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
