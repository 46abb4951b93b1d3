/*
 * Turns encoded pictures into RGBA images and images into PNG files, leaving the formats
 * themselves to stb_image. A file is read whole into memory and goes through the same decoder as
 * bytes already there, so one set of checks covers both. Failures come back as errors with a
 * message, and the file loader puts the path in front.
 */
#include "platform/render/ImageIO.h"

#include "platform/files/RegularFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace lf {

namespace {
// Larger pictures are refused before decoding: they would only be a corrupt header
// or a mistake, and would take gigabytes.
constexpr int kMaxSide = 16384;
}  // namespace

ImageResult DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Error{"The picture is empty"};
    }
    // stb_image takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Error{"The picture is too large to read"};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads the header without decoding, so the size limits apply before memory is taken for the
    // pixels.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        return Error{std::string("Not a picture this game can read (") + stbi_failure_reason() +
                     ")"};
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        return Error{"The picture's size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is out of range"};
    }
    // The final 4 asks for RGBA whatever the file holds, while `channels` reports the file's own
    // count. The copy below therefore multiplies by 4: a 2x3 picture gives 24 bytes.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        return Error{std::string("The picture is damaged (") + stbi_failure_reason() + ")"};
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

ImageResult LoadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"Couldn't open the picture " + path};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ImageResult result = DecodeImage(bytes);
    if (!result) return Error{path + ": " + result.error().message};
    return result;
}

Status WritePng(const std::string& path, const Image& image) {
    // The encoder gets a bare pointer and trusts the sizes, so a short buffer would be read past
    // its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return Error{"cannot write " + path +
                     ": the picture has no pixels or the wrong number of them"};
    std::string png;
    // Called with one piece of the PNG at a time; `context` is the string collecting them.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4))
        return Error{"cannot write " + path + ": the picture could not be encoded"};
    return WriteRegularFile(path, png);
}

}  // namespace lf
