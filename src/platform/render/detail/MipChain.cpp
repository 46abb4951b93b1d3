/*
 * Shrinks or stretches RGBA pictures stored as four bytes a pixel in tightly packed rows.
 * HalvePicture sends exact halvings through a loop with fixed offsets and other sizes through
 * ResamplePicture, which works out where each pixel's centre falls in the source. Both ways blend
 * across, then down, with the same integer Lerp, so their bytes agree. Source and output must be
 * different vectors, since the output is resized and written while the source is still being read.
 */
#include "platform/render/detail/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace lf {

namespace {

// `w` counts in 256ths, and the 128 rounds to nearest with halves going up in either direction: 10
// to 13 and 13 to 10, both at 128, give 12.
int Lerp(int a, int b, int w) {
    return a + (((b - a) * w + 128) >> 8);
}

// Both sides exactly half: every pixel's centre falls midway between two rows and two
// columns of the larger copy, so each weight is a half and no sample clamps.
void HalveExactly(const std::vector<std::uint8_t>& from, int fw, std::vector<std::uint8_t>& to,
                  int tw, int th) {
    const std::size_t rowBytes = static_cast<std::size_t>(fw) * 4;
    std::uint8_t* out = to.data();
    for (int y = 0; y < th; ++y) {
        const std::uint8_t* upper = from.data() + static_cast<std::size_t>(2 * y) * rowBytes;
        const std::uint8_t* lower = upper + rowBytes;
        for (int x = 0; x < tw; ++x, upper += 8, lower += 8, out += 4)
            for (int c = 0; c < 4; ++c) {
                // Rounding at each step has to stay: 0 and 1 above 0 and 0 give 1 and 0 across,
                // then 1 down, where a single average of the four would give 0.
                int top = Lerp(upper[c], upper[4 + c], 128);
                int bottom = Lerp(lower[c], lower[4 + c], 128);
                out[c] = static_cast<std::uint8_t>(Lerp(top, bottom, 128));
            }
    }
}

}  // namespace

void ResamplePicture(const std::vector<std::uint8_t>& from, int fw, int fh,
                     std::vector<std::uint8_t>& to, int tw, int th) {
    to.resize(static_cast<std::size_t>(tw) * th * 4);
    const float sx = static_cast<float>(fw) / tw, sy = static_cast<float>(fh) / th;
    for (int y = 0; y < th; ++y) {
        // Enlarging 2 rows to 4 puts the outer centres at -0.25 and 1.25; clamping them to 0 and 1
        // repeats the edge row.
        float v = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(fh - 1));
        int y0 = static_cast<int>(v), y1 = std::min(y0 + 1, fh - 1);
        float fy = v - static_cast<float>(y0);
        for (int x = 0; x < tw; ++x) {
            float u = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(fw - 1));
            int x0 = static_cast<int>(u), x1 = std::min(x0 + 1, fw - 1);
            float fx = u - static_cast<float>(x0);
            const int wx = static_cast<int>(fx * 256), wy = static_cast<int>(fy * 256);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return static_cast<int>(from[(static_cast<std::size_t>(py) * fw + px) * 4 + c]);
                };
                int top = Lerp(at(x0, y0), at(x1, y0), wx);
                int bottom = Lerp(at(x0, y1), at(x1, y1), wx);
                to[(static_cast<std::size_t>(y) * tw + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::clamp(Lerp(top, bottom, wy), 0, 255));
            }
        }
    }
}

void HalvePicture(const std::vector<std::uint8_t>& from, int fw, int fh,
                  std::vector<std::uint8_t>& to, int tw, int th) {
    // An odd side or one already down to a single pixel fails this test: 4×1 to 2×1 has no second
    // row to pair.
    if (fw != 2 * tw || fh != 2 * th) {
        ResamplePicture(from, fw, fh, to, tw, th);
        return;
    }
    to.resize(static_cast<std::size_t>(tw) * th * 4);
    HalveExactly(from, fw, to, tw, th);
}

}  // namespace lf
