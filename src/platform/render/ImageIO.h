#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace lf {

// A decoded picture, or why there is none.
using ImageResult = Result<std::shared_ptr<Image>>;

// PNG, JPEG, BMP, TGA, GIF (first frame) and the other formats stb_image reads,
// always as 8-bit RGBA with rows from the top. Bad bytes give an error, never a crash.
ImageResult DecodeImage(std::span<const std::uint8_t> bytes);
ImageResult LoadImageFile(const std::string& path);

// Saves the picture as a PNG file, through lf::WriteRegularFile: only a regular file is
// ever replaced and a failed write leaves nothing behind.
Status WritePng(const std::string& path, const Image& image);

}  // namespace lf
