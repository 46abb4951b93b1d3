#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lf::test {

// Writes small GIFs for tests with giflib: `frames` frames of `width` x `height`, each one
// filled with palette colour (frame % 4), with a delay of `delay` hundredths of a second.
inline std::string MakeGif(int width, int height, int frames, int delay = 10) {
    std::string out;
    auto write = [](GifFileType* gif, const GifByteType* data, int length) {
        static_cast<std::string*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write, &error);
    if (!gif) return {};
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 2, 0, map);
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (int f = 0; f < frames; ++f) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, delay, NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        std::fill(line.begin(), line.end(), static_cast<GifPixelType>(f % 4));
        for (int y = 0; y < height; ++y) EGifPutLine(gif, line.data(), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

}  // namespace lf::test
