/*
 * Feeds the GIF decoder small pictures built in memory and checks frames, delays, errors and
 * limits. Whole files must decode exactly, damaged ones must give an error with a message, and
 * each limit must refuse a picture that exceeds it. DecodeStill is held to the same limits but
 * keeps a single frame.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/images/GifDecoder.h"
#include "support/GifWriter.h"

namespace {

// The span only points into the string, which must outlive it. A temporary passed straight into
// the decode call lasts until that statement ends.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(GifDecoder, DecodesEveryFrameWithItsDelayAndColour) {
    // Three frames of 8 by 6 pixels. GIF delays are in hundredths of a second, so 25 becomes 0.25.
    const std::string gif = lf::test::MakeGif(8, 6, 3, 25);
    auto picture = lf::DecodeGif(Bytes(gif), {});
    ASSERT_TRUE(picture) << picture.error().message;
    ASSERT_EQ(picture->frames.size(), 3u);
    EXPECT_TRUE(picture->animated);
    EXPECT_FLOAT_EQ(picture->delays[1], 0.25f);
    const lf::Image& second = *picture->frames[1];
    EXPECT_EQ(second.width, 8);
    EXPECT_EQ(second.height, 6);
    // Frame 1 is filled with green, fully opaque.
    EXPECT_EQ(second.rgba[0], 0);
    EXPECT_EQ(second.rgba[1], 255);
    EXPECT_EQ(second.rgba[3], 255);
}

TEST(GifDecoder, ShortDelayPlaysAtATenth) {
    // A delay of 0 would leave no time between frames, so it is read as 0.1 seconds.
    auto picture = lf::DecodeGif(Bytes(lf::test::MakeGif(4, 4, 2, 0)), {});
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->delays[0], 0.1f);
}

struct BrokenCase {
    const char* name;
    std::string bytes;
};

class BrokenGifTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGifTest, IsAnErrorNotACrash) {
    auto picture = lf::DecodeGif(Bytes(GetParam().bytes), {});
    EXPECT_FALSE(picture);
    if (!picture) {
        EXPECT_FALSE(picture.error().message.empty());
    }
}

// A valid GIF cut to its first `keep` bytes. The signature takes 6 bytes and the screen descriptor
// the next 7, so keeping 10 ends inside the descriptor.
std::string Truncated(std::size_t keep) {
    std::string gif = lf::test::MakeGif(16, 16, 2);
    return gif.substr(0, std::min(keep, gif.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGifTest,
    ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"NotAGif", "<html>not found</html>"},
                      BrokenCase{"HeaderOnly", Truncated(6)},
                      BrokenCase{"CutInScreenDescriptor", Truncated(10)},
                      BrokenCase{"CutInFirstFrame", Truncated(40)},
                      BrokenCase{"NoTrailer",
                                 [] {
                                     std::string gif = lf::test::MakeGif(16, 16, 2);
                                     // Removes just the closing byte, leaving the data of both
                                     // frames whole.
                                     gif.pop_back();
                                     return gif;
                                 }()},
                      BrokenCase{"PngBytes", std::string("\x89PNG\r\n\x1a\n", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifDecoder, LimitsRefuseBeforeDecoding) {
    // Each limit below is tried alone, set just under what this picture needs, with the others at
    // their defaults.
    const std::string gif = lf::test::MakeGif(64, 32, 5);
    lf::PictureLimits narrow;
    narrow.maxWidth = 63;
    EXPECT_FALSE(lf::DecodeGif(Bytes(gif), narrow));
    lf::PictureLimits low;
    low.maxHeight = 31;
    EXPECT_FALSE(lf::DecodeGif(Bytes(gif), low));
    lf::PictureLimits fewFrames;
    fewFrames.maxFrames = 4;
    auto tooMany = lf::DecodeGif(Bytes(gif), fewFrames);
    ASSERT_FALSE(tooMany);
    EXPECT_NE(tooMany.error().message.find("more than 4 frames"), std::string::npos);
    lf::PictureLimits smallMemory;
    // One frame takes 64 * 32 * 4 = 8192 bytes. The limit is 32768, while five frames need 40960.
    smallMemory.maxDecodedBytes = 64 * 32 * 4 * 4;  // four whole frames
    EXPECT_FALSE(lf::DecodeGif(Bytes(gif), smallMemory));
    lf::PictureLimits smallInput;
    smallInput.maxInputBytes = gif.size() - 1;
    EXPECT_FALSE(lf::DecodeGif(Bytes(gif), smallInput));
    // Limits are inclusive: a picture that meets all five exactly still decodes.
    lf::PictureLimits exact;
    exact.maxWidth = 64;
    exact.maxHeight = 32;
    exact.maxFrames = 5;
    exact.maxDecodedBytes = 64 * 32 * 4 * 5;
    exact.maxInputBytes = gif.size();
    EXPECT_TRUE(lf::DecodeGif(Bytes(gif), exact));
}

TEST(GifDecoder, StillPicturesGoThroughTheSameLimits) {
    // A GIF read as a still gives its first frame only.
    auto still = lf::DecodeStill(Bytes(lf::test::MakeGif(10, 10, 3)), {});
    ASSERT_TRUE(still) << still.error().message;
    EXPECT_EQ(still->frames.size(), 1u);
    EXPECT_FALSE(still->animated);
    lf::PictureLimits narrow;
    narrow.maxWidth = 9;
    EXPECT_FALSE(lf::DecodeStill(Bytes(lf::test::MakeGif(10, 10, 1)), narrow));
    EXPECT_FALSE(lf::DecodeStill(Bytes(std::string("garbage")), {}));
}

}  // namespace
