// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/detail/MipChain.h"

using namespace lf;

namespace {

std::vector<std::uint8_t> Noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::uint8_t& v : rgba) v = static_cast<std::uint8_t>(random() & 0xff);
    return rgba;
}

// Halving takes a shorter way where both sides halve exactly; whatever the sizes, every
// smaller copy must come out as the general blend makes it, down to the last bit.
TEST(MipChain, EveryStepOfAChainMatchesTheGeneralBlend) {
    struct Size {
        int w, h;
    };
    for (Size start : {Size{780, 560}, Size{64, 64}, Size{195, 140}, Size{7, 3}, Size{1, 6}}) {
        std::vector<std::uint8_t> larger = Noise(start.w, start.h, 7u * start.w + start.h);
        int w = start.w, h = start.h;
        while (w > 1 || h > 1) {
            int tw = w > 1 ? w / 2 : 1, th = h > 1 ? h / 2 : 1;
            std::vector<std::uint8_t> quick, general;
            HalvePicture(larger, w, h, quick, tw, th);
            ResamplePicture(larger, w, h, general, tw, th);
            ASSERT_EQ(quick, general) << w << "x" << h << " to " << tw << "x" << th;
            larger = quick;
            w = tw;
            h = th;
        }
    }
}

}  // namespace
