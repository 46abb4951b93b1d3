/*
 * Checks that pictures survive being written as PNG and read back, and that bad input or an
 * unusable target gives an error with a message instead of a picture or a damaged path. A
 * generated pattern supplies the pixels, and files go into a scratch directory made by each test
 * that needs one. Malformed bytes go straight to the decoder, while path errors go through the
 * file functions, whose messages must name the path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/ImageIO.h"
#include "support/ScratchDir.h"

using namespace lf;

namespace {

using lf::test::ScratchDir;

// Pixels are appended row by row, four bytes each, which is the layout WritePng gets. Red and
// alpha alternate while green follows x and blue follows y, so swapped channels, rows or columns
// show up. Values stay below 256 up to x = 36 and y = 51; beyond that they wrap.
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
    // Unequal sides reveal a swap of width and height.
    Image original = Checker(13, 7);
    ScratchDir dir;
    auto path = dir / "checker.png";
    Status written = WritePng(path.string(), original);
    ASSERT_TRUE(written) << written.error().message;
    ImageResult loaded = LoadImageFile(path.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ((*loaded)->width, 13);
    EXPECT_EQ((*loaded)->height, 7);
    EXPECT_EQ((*loaded)->rgba, original.rgba);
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
        EXPECT_FALSE(r.error().message.empty());
    }
}

TEST(ImageIOTest, TruncatedPngGivesAnError) {
    ScratchDir dir;
    auto path = dir / "cut.png";
    ASSERT_TRUE(WritePng(path.string(), Checker(32, 32)));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Half of more than 60 bytes is at least 30, enough for the 8-byte signature and the header's
    // fields, which end at byte 29. The decoder thus sees a plausible PNG and has to notice that
    // the rest is cut short.
    ASSERT_GT(bytes.size(), 60u);
    bytes.resize(bytes.size() / 2);
    ImageResult r = DecodeImage(bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().message.empty());
}

TEST(ImageIOTest, MissingFileAndBadImagesAreReported) {
    ImageResult r = LoadImageFile("/nonexistent/picture.png");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().message.find("/nonexistent/picture.png"), std::string::npos);
    ScratchDir dir;
    Image wrong;
    wrong.width = 4;
    wrong.height = 4;
    // A 4×4 picture needs 4 · 4 · 4 = 64 bytes, so 10 contradict the stated size. The directory
    // exists, which leaves the image as the cause of the failure.
    wrong.rgba.resize(10);
    Status written = WritePng((dir / "wrong.png").string(), wrong);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("wrong.png"), std::string::npos);
    EXPECT_FALSE(WritePng("/nonexistent/dir/out.png", Checker(2, 2)));
}

// A screenshot replaces only a regular file; whatever else is at the path stays, the
// write says why it failed and leaves no temporary file.
TEST(ImageIOTest, WritesOnlyARegularFileAndLeavesNothingOnFailure) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "folder");
    // The link dangles, since elsewhere.png is not created. Following it would add that file to
    // the listing checked at the end.
    std::filesystem::create_symlink(dir / "elsewhere.png", dir / "link.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // WritePng replaces it.
    std::ofstream(dir / "old.png") << "old";
    struct Case {
        std::string target;
        bool written;
    };
    // /dev/full refuses data for lack of space, but /dev/null accepts it, so that case fails only
    // if the kind of file is checked.
    for (const Case& c : std::vector<Case>{{"/dev/full", false},
                                           {"/dev/null", false},
                                           {(dir / "folder").string(), false},
                                           {(dir / "link.png").string(), false},
                                           {(dir / "no-folder" / "x.png").string(), false},
                                           {(dir / "old.png").string(), true},
                                           {(dir / "new.png").string(), true}}) {
        Status status = WritePng(c.target, Checker(4, 4));
        EXPECT_EQ(status.ok(), c.written) << c.target;
        if (!status) {
            EXPECT_NE(status.error().message.find(c.target), std::string::npos);
        }
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
    // The old content was plain text, so loading a picture from this path proves it was replaced.
    EXPECT_TRUE(LoadImageFile((dir / "old.png").string()));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before comparing. The
    // exact list also rules out leftover temporary files.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder", "link.png", "new.png", "old.png"}));
}

}  // namespace
