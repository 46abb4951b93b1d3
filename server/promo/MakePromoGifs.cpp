// Draws the sample promotion pictures: three small animated GIFs, one per sample game.
// Usage: make-promo-gifs OUTPUT_DIR
#include <gif_lib.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Write counts on these sizes: 12 frames divide evenly into the band's repeat of four, so the band
// joins up when the picture loops.
constexpr int kWidth = 240, kHeight = 100, kFrames = 12;

// A banner: a sky of the game's two colours, a band moving across it and a bouncing ball.
bool Write(const std::string& file, GifColorType a, GifColorType b, int seed) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) return false;
    GifColorType colours[16];
    // Dividing by 7 makes entry 0 exactly a and entry 7 exactly b. With red going from 200 to 250,
    // entry 3 is 200 + 150 / 7 = 221.
    for (int i = 0; i < 8; ++i) {  // a gradient from a to b
        colours[i] = {static_cast<GifByteType>(a.Red + (b.Red - a.Red) * i / 7),
                      static_cast<GifByteType>(a.Green + (b.Green - a.Green) * i / 7),
                      static_cast<GifByteType>(a.Blue + (b.Blue - a.Blue) * i / 7)};
    }
    // The drawing loop picks these three by index: 8 for the border, 9 for the ball, 10 for the
    // band.
    colours[8] = {255, 255, 255};
    colours[9] = {255, 210, 60};
    colours[10] = {20, 20, 30};
    // Colour maps need a power of two entries, so the unused ones are filled to reach 16.
    for (int i = 11; i < 16; ++i) colours[i] = {0, 0, 0};
    ColorMapObject* map = GifMakeMapObject(16, colours);
    // Extension blocks belong to the 89a format, and the version must be chosen before the screen
    // description writes the header.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, kWidth, kHeight, 4, 0, map);
    // Loop for ever.
    unsigned char loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block 1, then a 16-bit repeat count, low byte first; zero means no end.
    unsigned char count[] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, sizeof loop, loop);
    EGifPutExtensionBlock(gif, sizeof count, count);
    EGifPutExtensionTrailer(gif);
    std::vector<GifPixelType> line(kWidth);
    for (int f = 0; f < kFrames; ++f) {
        // The delay is in hundredths of a second: 12 frames of 80 ms make a loop of 0.96 seconds.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 8, NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
        const float phase = static_cast<float>(f) / kFrames * 6.2831853f;
        const int ballX = 30 + (f * 180) / kFrames;
        // The sine makes one full turn per loop and its absolute value gives two bounces, between
        // y 60 and y 25. The seed shifts where the bounce starts.
        const int ballY = 60 - static_cast<int>(std::fabs(std::sin(phase + seed)) * 35);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Later tests paint over earlier ones: sky, band, ball, then border. The sky index
                // stays within the gradient, since y 99 gives 792 / 100 = 7.
                int c = (y * 8) / kHeight;
                if (((x + f * 20 + seed * 7) / 20) % 4 == 0 && y > 80) c = 10;  // the moving road
                const int dx = x - ballX, dy = y - ballY;
                if (dx * dx + dy * dy < 12 * 12) c = 9;
                if (x < 3 || y < 3 || x >= kWidth - 3 || y >= kHeight - 3) c = 8;
                line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(c);
            }
            EGifPutLine(gif, line.data(), kWidth);
        }
    }
    const bool ok = EGifCloseFile(gif, &error) == GIF_OK;
    // The screen description keeps its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-promo-gifs OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The file names must match the pictures in PromoServer::AddSampleData. The first failure
    // stops the rest from being drawn.
    const bool ok = Write(dir + "/roadrunner.gif", {200, 60, 30}, {250, 180, 80}, 0) &&
                    Write(dir + "/skyhopper.gif", {30, 80, 200}, {150, 210, 255}, 1) &&
                    Write(dir + "/reefdiver.gif", {10, 110, 100}, {90, 220, 180}, 2);
    if (!ok) std::fprintf(stderr, "make-promo-gifs: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
