// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/audio/detail/MixerDevice.h"
#include "support/ScratchDir.h"

using namespace lf;

namespace {

// A square wave at `level`: as loud as a clip can be, all the way through.
ClipRef Square(std::int16_t level, int periodFrames) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < 4410; ++i)
        s.push_back(i % periodFrames < periodFrames / 2 ? level
                                                        : static_cast<std::int16_t>(-level));
    return std::make_shared<SoundClip>("square", s, 1, 44100);
}

// What the device sends out, recorded by SDL's disk audio driver into a file.
class RecordedDevice : public ::testing::Test {
protected:
    void SetUp() override {
        file = scratch / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto opened = MixerDevice::Open(44100, 1024, 8);
        if (!opened) GTEST_SKIP() << "no disk audio driver: " << opened.error().message;
        device = std::move(*opened);
    }

    std::uintmax_t Written() const {
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(file, ec);
        return ec ? 0 : size;
    }

    // Everything the device writes from now on until there is `seconds` of it. What it wrote
    // before (silence, on a machine slow to get here) is left out.
    std::vector<std::int16_t> Record(double seconds) {
        const std::uintmax_t from = Written();
        const auto wanted = from + static_cast<std::uintmax_t>(seconds * 44100 * 4);
        for (int wait = 0; wait < 1000 && Written() < wanted; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.reset();
        std::string bytes = test::ReadBytes(file);
        bytes.erase(0, std::min<std::size_t>(bytes.size(), from));
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    test::ScratchDir scratch;
    std::filesystem::path file;
    std::unique_ptr<MixerDevice> device;
};

TEST_F(RecordedDevice, LoudVoicesTogetherNeverReachFullScale) {
    // Two voices at nine tenths of full scale, in step: their sum is far past what 16 bits hold.
    ClipRef clip = Square(29490, 100);
    ASSERT_NE(device->Start(clip, true, 1, 1, false), MixerDevice::kNoVoice);
    ASSERT_NE(device->Start(clip, true, 1, 1, false), MixerDevice::kNoVoice);
    std::vector<std::int16_t> out = Record(0.3);
    ASSERT_GE(out.size(), 2u * 4410);

    auto atFullScale = std::count_if(out.begin(), out.end(),
                                     [](std::int16_t s) { return s >= 32767 || s <= -32768; });
    EXPECT_EQ(atFullScale, 0) << "of " << out.size() << " samples";
    // Held under the ceiling, not silenced: the loud square stays about as loud as allowed.
    double sum = 0;
    std::size_t from = out.size() / 2;  // well after the limiter took hold
    for (std::size_t i = from; i < out.size(); ++i) sum += static_cast<double>(out[i]) * out[i];
    double rms = std::sqrt(sum / static_cast<double>(out.size() - from));
    EXPECT_GT(rms, 0.8 * 32768) << "over " << out.size() - from << " samples";
}

TEST_F(RecordedDevice, AQuietVoiceComesOutAtItsOwnLevel) {
    ASSERT_NE(device->Start(Square(8000, 100), true, 1, 0.5f, false), MixerDevice::kNoVoice);
    std::vector<std::int16_t> out = Record(0.2);
    ASSERT_GE(out.size(), 2u * 4410);
    std::int16_t peak = 0;
    for (std::int16_t s : out)
        peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(s)));
    EXPECT_EQ(peak, 4000);
}

}  // namespace
