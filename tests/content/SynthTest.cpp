#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "content/MusicSynth.h"
#include "content/SoundSynth.h"

using namespace lf;

namespace {

// Length limits are in seconds and both ends are allowed. The loops flag decides which of the two
// endings is checked.
struct Made {
    const char* name;
    std::function<ClipRef()> make;
    float minSeconds, maxSeconds;
    int channels;
    bool loops;
};

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<Made>& AllClips() {
    static const std::vector<Made> kClips{
        {"engine-hum", SoundSynth::EngineHum, 0.5f, 4, 1, true},
        {"gunshot", SoundSynth::Gunshot, 0.1f, 1, 1, false},
        {"explosion", SoundSynth::Explosion, 1, 4, 1, false},
        {"click", SoundSynth::Click, 0.01f, 0.2f, 1, false},
        {"cash", SoundSynth::Cash, 0.3f, 2, 1, false},
        {"music-menu", MusicSynth::MenuTheme, 60, 120, 2, true},
        {"music-game", MusicSynth::GameTheme, 45, 120, 2, true},
    };
    return kClips;
}

// Root mean square of the samples from "from" up to but not including "to". The squares are summed
// as doubles because a single full-scale one is already about 1.07 billion and two more would
// overflow an int. An empty range divides by 1 and gives 0.
double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

TEST(SynthTest, ClipsAreAudibleDeterministicAndEndQuietlyOrLoopCleanly) {
    for (const Made& m : AllClips()) {
        SCOPED_TRACE(m.name);
        ClipRef a = m.make();
        // A second make of the same clip, so that its samples can be compared: any unseeded
        // randomness would show up as a difference.
        ClipRef b = m.make();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->name(), m.name);
        EXPECT_EQ(a->channels(), m.channels);
        EXPECT_EQ(a->frequency(), 44100);
        EXPECT_GE(a->length(), m.minSeconds);
        EXPECT_LE(a->length(), m.maxSeconds);
        EXPECT_EQ(a->samples(), b->samples());

        const auto& s = a->samples();
        int peak = 0;
        for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 12000);  // well audible
        EXPECT_LT(peak, 32767);  // never clipped
        EXPECT_GT(Rms(s, 0, s.size()), 800);

        // Samples are interleaved by channel, so a step within one channel is ch entries long, and
        // the last frame begins at s.size() - ch.
        std::size_t ch = static_cast<std::size_t>(a->channels());
        if (m.loops) {
            // The jump from the last frame back to the first is no bigger than the
            // steps the sound takes anyway.
            std::vector<int> steps;
            for (std::size_t i = ch; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - ch]));
            std::sort(steps.begin(), steps.end());
            // The step that 99 in 100 of the others do not exceed; of 1000 sorted steps it is the
            // one at index 990. Taking the largest instead would let one rare jump excuse a click
            // at the seam.
            int typical = steps[steps.size() * 99 / 100];
            for (std::size_t c = 0; c < ch; ++c)
                EXPECT_LE(std::abs(s[c] - s[s.size() - ch + c]), typical) << "channel " << c;
        } else {
            // Effects fade out instead of stopping on a click.
            for (std::size_t c = 0; c < ch; ++c) EXPECT_LT(std::abs(s[s.size() - ch + c]), 200);
            // A twentieth of the clip: 4410 samples, a tenth of a second in mono, give 220. The
            // last such part must be quieter than the first.
            std::size_t tail = s.size() / 20;
            EXPECT_LT(Rms(s, s.size() - tail, s.size()), Rms(s, 0, tail));
        }
    }
}

TEST(SynthTest, TheTwoMusicLoopsAndTheEffectsDiffer) {
    ClipRef menu = MusicSynth::MenuTheme();
    ClipRef game = MusicSynth::GameTheme();
    EXPECT_NE(menu->frames(), game->frames());
    // Where nothing is heard a silent clip stands in for each, just as long.
    for (auto [theme, silence] : {std::pair{menu, MusicSynth::MenuThemeSilence()},
                                  std::pair{game, MusicSynth::GameThemeSilence()}}) {
        // Equal frame counts and frequency mean that a silent clip takes the same time to play, so
        // timing does not depend on whether sound is heard.
        EXPECT_EQ(silence->frames(), theme->frames()) << theme->name();
        EXPECT_EQ(silence->channels(), theme->channels()) << theme->name();
        EXPECT_EQ(silence->frequency(), theme->frequency()) << theme->name();
        EXPECT_EQ(silence->name(), theme->name());
    }
    EXPECT_NE(SoundSynth::Gunshot()->samples(), SoundSynth::Explosion()->samples());
}

}  // namespace
