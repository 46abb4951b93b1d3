// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include "platform/render/detail/UiSampling.h"

#include <gtest/gtest.h>

#include <string>

using namespace lf;

namespace {

// The rect is in screen pixels, uv is the part of the picture shown, and image is the picture's
// size in texels. Comparing the texels shown with the pixels covered gives the expected sampling.
struct SamplingCase {
    const char* name;
    glm::vec4 rect;
    glm::vec4 uv;
    glm::ivec2 image;
    UiSampling expected;
};

class UiSamplingOf : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(UiSamplingOf, PicksTheCheapestFilterThatKeepsThePixels) {
    const SamplingCase& c = GetParam();
    EXPECT_EQ(SamplingOf(c.rect, c.uv, c.image), c.expected);
}

constexpr glm::vec4 kWhole{0, 0, 1, 1};

// The second case shows texels 32 to 64 by 16 to 32 on 32×16 pixels, one to one. The part starting
// between texels begins at 0.25 / 32 * 64 = half a texel, so pixel and texel centres no longer
// meet and it needs Magnified. Mirroring loses TexelPerPixel even at the same size. Where the
// directions disagree, shrinking wins: 128 texels on 256 pixels across but on 64 down gives
// Minified.
INSTANTIATE_TEST_SUITE_P(
    Quads, UiSamplingOf,
    ::testing::Values(
        SamplingCase{"AtItsSizeOnWholePixels",
                     {10, 20, 64, 32},
                     kWhole,
                     {64, 32},
                     UiSampling::TexelPerPixel},
        SamplingCase{"AWholeTexelPartAtItsSize",
                     {10, 20, 32, 16},
                     {0.5f, 0.5f, 1, 1},
                     {64, 32},
                     UiSampling::TexelPerPixel},
        SamplingCase{
            "AtItsSizeBetweenPixels", {10.5f, 20, 64, 32}, kWhole, {64, 32}, UiSampling::Magnified},
        SamplingCase{"APartStartingBetweenTexels",
                     {10, 20, 32, 16},
                     {0.25f / 32, 0, 0.5f, 0.5f},
                     {64, 32},
                     UiSampling::Magnified},
        SamplingCase{
            "MirroredAtItsSize", {10, 20, 64, 32}, {1, 0, 0, 1}, {64, 32}, UiSampling::Magnified},
        SamplingCase{"Enlarged", {0, 0, 210, 210}, kWhole, {128, 128}, UiSampling::Magnified},
        SamplingCase{
            "EnlargedOneWayOnly", {0, 0, 256, 128}, kWhole, {128, 128}, UiSampling::Magnified},
        SamplingCase{"Shrunk", {0, 0, 38, 38}, kWhole, {96, 96}, UiSampling::Minified},
        SamplingCase{"EnlargedOneWayShrunkTheOther",
                     {0, 0, 256, 64},
                     kWhole,
                     {128, 128},
                     UiSampling::Minified}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
