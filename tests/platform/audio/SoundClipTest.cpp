/*
 * Checks that WAV files load into clips with the right name, shape and samples, and that bad input
 * is refused. The loading tests write their files into the test temp directory, read them through
 * SoundClip::LoadWav and remove them afterwards. Failure shows in two ways: loading hands back an
 * error inside the Result, while constructing a clip from an impossible shape throws.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

using namespace lf;

namespace {

// A WAV file written byte by byte, independent of the code under test.
std::string WriteWav(const std::string& name, int channels, int rate, int bits,
                     const std::vector<std::uint8_t>& data) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    // Writes the host's own byte order, which matches the format's little-endian fields only on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    int block = channels * bits / 8;
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    u32(36 + static_cast<std::uint32_t>(data.size()));
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * block));
    u16(static_cast<std::uint16_t>(block));
    u16(static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    u32(static_cast<std::uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    return path;
}

std::vector<std::uint8_t> Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

TEST(SoundClipTest, LoadsA16BitMonoWav) {
    std::vector<std::int16_t> samples;
    // The climb passes 32767 at i = 8967, where the cast wraps 32769 to -32767, so the data also
    // jumps from one end of the range to the other.
    for (int i = 0; i < 11025; ++i) samples.push_back(static_cast<std::int16_t>(i * 7 - 30000));
    std::string path = WriteWav("tone.wav", 1, 22050, 16, Bytes(samples));
    Result<ClipRef> load = SoundClip::LoadWav(path);
    ASSERT_TRUE(load) << load.error().message;
    EXPECT_EQ((*load)->name(), "tone");
    EXPECT_EQ((*load)->channels(), 1);
    EXPECT_EQ((*load)->frequency(), 22050);
    EXPECT_EQ((*load)->frames(), 11025u);
    EXPECT_FLOAT_EQ((*load)->length(), 0.5f);
    EXPECT_EQ((*load)->samples(), samples);
    std::remove(path.c_str());
}

TEST(SoundClipTest, Converts8BitStereoTo16Bits) {
    // Unsigned 8-bit: 128 is silence, 255 near full scale, 0 full negative.
    std::string path = WriteWav("blip.wav", 2, 8000, 8, {128, 255, 0, 128, 192, 64});
    Result<ClipRef> load = SoundClip::LoadWav(path);
    ASSERT_TRUE(load) << load.error().message;
    EXPECT_EQ((*load)->channels(), 2);
    EXPECT_EQ((*load)->frames(), 3u);
    const auto& s = (*load)->samples();
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0], 0);
    EXPECT_GT(s[1], 32000);
    EXPECT_EQ(s[2], -32768);
    EXPECT_EQ(s[3], 0);
    // (192 - 128) * 256 is 16384; the tolerance leaves room for a slightly different scaling.
    EXPECT_NEAR(s[4], 16384, 300);
    EXPECT_NEAR(s[5], -16384, 300);
    std::remove(path.c_str());
}

TEST(SoundClipTest, BadFilesGiveErrorsNotCrashes) {
    std::string garbage = ::testing::TempDir() + "garbage.wav";
    {
        std::ofstream out(garbage, std::ios::binary);
        for (int i = 0; i < 500; ++i) out.put(static_cast<char>((i * 37) % 251));
    }
    std::string truncated = ::testing::TempDir() + "truncated.wav";
    {
        std::string full = WriteWav("full.wav", 1, 44100, 16, Bytes({1, 2, 3, 4}));
        std::ifstream in(full, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream out(truncated, std::ios::binary);
        // Twenty bytes end right after the format chunk's size, before any of its fields.
        out.write(bytes.data(), 20);
        std::remove(full.c_str());
    }
    std::string empty = WriteWav("empty.wav", 1, 44100, 16, {});
    for (const std::string& path :
         {garbage, truncated, empty, ::testing::TempDir() + "no-such-file.wav"}) {
        Result<ClipRef> load = SoundClip::LoadWav(path);
        ASSERT_FALSE(load) << path;
        const std::string& why = load.error().message;
        // The message has to name the file and add more than 20 characters, so the path alone
        // isn't enough.
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_GT(why.size(), path.size() + 20) << why;
    }
    for (const std::string& path : {garbage, truncated, empty}) std::remove(path.c_str());
}

TEST(SoundClipTest, RejectsImpossibleShapes) {
    // Three samples leave half a stereo frame over, two can't fill one frame of three channels,
    // and a rate can't be zero.
    EXPECT_THROW(SoundClip("x", {1, 2, 3}, 2, 44100), std::invalid_argument);
    EXPECT_THROW(SoundClip("x", {1, 2}, 3, 44100), std::invalid_argument);
    EXPECT_THROW(SoundClip("x", {1, 2}, 1, 0), std::invalid_argument);
    SoundClip ok("x", {1, 2, 3, 4}, 2, 48000);
    EXPECT_EQ(ok.frames(), 2u);
}

}  // namespace
