#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/ImageIO.h"

using namespace lf;

namespace {

std::filesystem::path TempPath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "lanefire-render-tests";
    std::filesystem::create_directories(dir);
    return dir / (std::to_string(::getpid()) + "-" + name);
}

Image Checker(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on = (x + y) % 2 == 0;
            image.rgba.insert(
                image.rgba.end(),
                {static_cast<std::uint8_t>(on ? 250 : 10), static_cast<std::uint8_t>(x * 7),
                 static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(on ? 255 : 128)});
        }
    return image;
}

TEST(ImageIOTest, WrittenPngDecodesBackToTheSamePicture) {
    Image original = Checker(13, 7);
    auto path = TempPath("checker.png");
    std::string error;
    ASSERT_TRUE(WritePng(path.string(), original, &error)) << error;
    ImageResult loaded = LoadImageFile(path.string());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.image->width, 13);
    EXPECT_EQ(loaded.image->height, 7);
    EXPECT_EQ(loaded.image->rgba, original.rgba);
    std::filesystem::remove(path);
}

TEST(ImageIOTest, MalformedPicturesGiveAnError) {
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {},
        {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'},  // a PNG signature and nothing more
        {0x89, 'P',  'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
         'R',  0x7f, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff, 8, 6, 0,  0,   0},  // absurd size
        {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F'},                       // a torn JPEG
        {'B', 'M', 1, 2, 3},
    };
    for (const auto& bytes : inputs) {
        ImageResult r = DecodeImage(bytes);
        EXPECT_FALSE(r) << "decoded " << bytes.size() << " bytes";
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(ImageIOTest, TruncatedPngGivesAnError) {
    auto path = TempPath("cut.png");
    ASSERT_TRUE(WritePng(path.string(), Checker(32, 32)));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 60u);
    bytes.resize(bytes.size() / 2);
    ImageResult r = DecodeImage(bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    std::filesystem::remove(path);
}

TEST(ImageIOTest, MissingFileAndBadImagesAreReported) {
    ImageResult r = LoadImageFile("/nonexistent/picture.png");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("/nonexistent/picture.png"), std::string::npos);
    std::string error;
    Image wrong;
    wrong.width = 4;
    wrong.height = 4;
    wrong.rgba.resize(10);
    EXPECT_FALSE(WritePng(TempPath("wrong.png").string(), wrong, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WritePng("/nonexistent/dir/out.png", Checker(2, 2), &error));
}

}  // namespace
