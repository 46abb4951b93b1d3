/*
 * Drives sound sources through a fixed-step engine and checks when they count as playing, where in
 * the clip they stand and how many voices the mixer holds. The parameterised tests run once
 * without a device and once with one, and count in steps: 60 make a second, so the half-second
 * clip lasts 30. Many of them look at step 29 and again at step 30, to pin the end to the exact
 * step. The AudioTest cases cover opening the device, logging and the listener's volume.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

// Half a second of sound.
ClipRef HalfSecond() {
    // 22050 mono samples at 44100 a second; changing either number shifts the step counts
    // throughout the tests below.
    return std::make_shared<SoundClip>("half", std::vector<std::int16_t>(22050, 1000), 1, 44100);
}

// Every test runs on a fixed 60 frames a second clock, first with the silent default
// sound and then, if the machine has one (tests use SDL's dummy driver), a real device;
// the playing state must not depend on which.
class SoundSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Never a real speaker from a test run.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Services services;
        if (GetParam()) {
            auto log = std::make_unique<CapturedLog>();
            // Audio keeps a plain pointer to the log, so the log is handed to the services only
            // afterwards; moving the unique_ptr leaves the object where it is.
            services.Provide<Audio>(std::make_unique<Audio>(AudioOptions{}, log.get()));
            services.log = std::move(log);
        }
        engine = std::make_unique<Engine>(std::move(services));
        // Whether a device opened is known only once Audio exists, so the skip comes after the
        // engine is built.
        if (GetParam() && !engine->Get<Audio>().deviceOpen()) GTEST_SKIP() << "no sound device";
        engine->Step();
    }

    // The reference points at a component on an engine object, so it must not be used once that
    // object is destroyed.
    SoundSource& MakeSource(SoundSource::Setup setup = {}) {
        SceneObject& o = engine->CreateObject("speaker");
        return o.Add<SoundSource>(std::move(setup));
    }
    // With a device, the sounds the mixer is rendering right now.
    void ExpectVoices(int n) const {
        // Without a device the pointer is null and nothing is checked, so the same test body
        // serves both runs.
        if (const MixerDevice* d = engine->Get<Audio>().device()) {
            EXPECT_EQ(d->activeVoices(), n);
        }
    }

    std::unique_ptr<Engine> engine;
    ClipRef clip = HalfSecond();
};

TEST_P(SoundSourceTest, PlaysForTheClipsLengthThenStops) {
    SoundSource& s = MakeSource({.clip = clip});
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    ExpectVoices(1);
    engine->StepFrames(15);
    EXPECT_TRUE(s.isPlaying());
    // 15 steps of 1/60 second make 0.25.
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    engine->StepFrames(14);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    ExpectVoices(0);
}

TEST_P(SoundSourceTest, LoopingKeepsPlayingAndWrapsTime) {
    SoundSource& s = MakeSource({.clip = clip, .loop = true});
    s.Play();
    engine->StepFrames(45);
    EXPECT_TRUE(s.isPlaying());
    // 45 steps are 0.75 seconds, and one pass of 0.5 taken off leaves 0.25. That leaves 15 steps
    // of the pass once looping is switched off.
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    // Stopping the loop lets the current pass finish.
    s.SetLoop(false);
    engine->StepFrames(14);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceTest, PitchChangesHowLongItPlays) {
    SoundSource& s = MakeSource({.clip = clip, .pitch = 2});
    s.Play();
    engine->StepFrames(14);
    EXPECT_TRUE(s.isPlaying());
    // time() counts seconds of clip, not of playing: at pitch 2 each step covers 1/30 second, so
    // step 15 reaches 0.5.
    EXPECT_NEAR(s.time(), 14 / 30.0f, 1e-4f);
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());

    // Halfway through at normal speed, then slowed down: the other quarter second of
    // clip takes half a second.
    s.SetPitch(1);
    s.Play();
    engine->StepFrames(15);
    s.SetPitch(0.5f);
    engine->StepFrames(29);
    // At half pitch a step covers 1/120 second of clip, so the remaining 0.25 needs 30 steps.
    EXPECT_NEAR(s.time(), 0.25f + 29 / 120.0f, 1e-4f);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceTest, StopPauseAndUnpause) {
    SoundSource& s = MakeSource({.clip = clip});
    s.Play();
    engine->StepFrames(6);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    engine->StepFrames(100);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    // The 100 paused steps don't count: the place is still 6 / 60, with 24 steps to go.
    EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
    engine->StepFrames(23);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());

    s.Play();
    engine->StepFrames(3);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    ExpectVoices(0);
}

TEST_P(SoundSourceTest, PlayOnAwakeStartsWhenEnabledIncludingOnCreation) {
    SoundSource& s = MakeSource({.clip = clip, .loop = true, .playOnAwake = true});
    EXPECT_TRUE(s.isPlaying());

    // Set up after creation, inside a batch, as scenes and prefabs do.
    engine->BeginBatch();
    auto& later = engine->CreateObject("later").Add<SoundSource>();
    later.SetClip(clip);
    later.SetPlayOnAwake(true);
    engine->EndBatch();
    EXPECT_TRUE(later.isPlaying());

    auto& quiet = MakeSource({.clip = clip});
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_P(SoundSourceTest, DeactivatingOrDisablingStopsItAndActivatingRestartsPlayOnAwake) {
    SoundSource& s = MakeSource({.clip = clip, .loop = true, .playOnAwake = true});
    engine->StepFrames(10);
    s.object().SetActiveFlag(false);
    EXPECT_FALSE(s.isPlaying());
    ExpectVoices(0);
    s.Play();  // a source on an inactive object can't play
    EXPECT_FALSE(s.isPlaying());
    s.object().SetActiveFlag(true);
    EXPECT_TRUE(s.isPlaying());
    // Reactivating starts from the beginning, not from the 10 steps played before.
    EXPECT_EQ(s.time(), 0.0f);

    SoundSource& plain = MakeSource({.clip = clip, .loop = true});
    plain.Play();
    plain.SetEnabled(false);
    EXPECT_FALSE(plain.isPlaying());
    plain.SetEnabled(true);
    // Enabling alone doesn't bring back a sound that was started by hand, since this source has
    // playOnAwake off.
    EXPECT_FALSE(plain.isPlaying());
}

TEST_P(SoundSourceTest, DestroyingStopsItAndForgetsIt) {
    SoundSource& s = MakeSource({.clip = clip, .loop = true, .playOnAwake = true});
    EXPECT_EQ(engine->Get<Audio>().sourceCount(), 1u);
    engine->Destroy(s.object());
    // The counts are read after a step, so the test doesn't demand that they drop inside Destroy
    // itself. The reference s is dead by then.
    engine->Step();
    EXPECT_EQ(engine->Get<Audio>().sourceCount(), 0u);
    ExpectVoices(0);
}

TEST_P(SoundSourceTest, OneShotsPlayOverTheClipWithoutTouchingIt) {
    SoundSource& s = MakeSource({.clip = clip});
    s.PlayOnce(clip, 0.5f);
    s.PlayOnce(clip);
    EXPECT_TRUE(s.isPlaying());
    // time() follows the main clip only, so it stays at 0 while isPlaying() also counts the
    // one-shots.
    EXPECT_EQ(s.time(), 0.0f);
    ExpectVoices(2);
    engine->StepFrames(29);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
    ExpectVoices(0);

    s.Play();
    engine->StepFrames(20);
    s.PlayOnce(clip);
    // The clip reaches step 30 here, while the one-shot, started at step 20, has played 10 and has
    // 20 left. Stop then has to end it too.
    engine->StepFrames(10);
    EXPECT_TRUE(s.isPlaying());  // the clip is done, the one-shot isn't
    EXPECT_EQ(s.time(), 0.0f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceTest, MuteAndVolumeDontChangeTheTiming) {
    SoundSource& s = MakeSource({.clip = clip, .volume = 0.3f, .mute = true});
    s.Play();
    s.SetVolume(2);
    // A volume above 1 is clamped to 1.
    EXPECT_EQ(s.volume(), 1.0f);
    engine->StepFrames(29);
    EXPECT_TRUE(s.isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceTest, PausingTheListenerHoldsEverySource) {
    SoundSource& a = MakeSource({.clip = clip});
    SoundSource& b = MakeSource({.clip = clip, .loop = true});
    a.Play();
    b.Play();
    engine->StepFrames(12);
    engine->Get<Audio>().SetPaused(true);
    engine->StepFrames(120);
    EXPECT_NEAR(a.time(), 0.2f, 1e-4f);
    EXPECT_NEAR(b.time(), 0.2f, 1e-4f);
    // Started while paused: held at the start.
    SoundSource& c = MakeSource({.clip = clip});
    c.Play();
    engine->StepFrames(60);
    // The 60 steps under pause don't move a source that was started during it.
    EXPECT_EQ(c.time(), 0.0f);
    engine->Get<Audio>().SetPaused(false);
    // a had played 12 steps before the pause, so 17 more bring it to 29 and the next one ends it.
    // c counts its 17 from zero.
    engine->StepFrames(17);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_NEAR(c.time(), 17 / 60.0f, 1e-4f);
    engine->StepFrames(1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
}

TEST_P(SoundSourceTest, SoundRunsOnUnscaledTime) {
    SoundSource& s = MakeSource({.clip = clip});
    // A time scale of 0 stops scaled time altogether, yet the clip must still end after 30 steps.
    engine->time().SetTimeScale(0);
    s.Play();
    engine->StepFrames(30);
    EXPECT_FALSE(s.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SilentAndDevice, SoundSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

TEST(AudioTest, SilentOnRequestWithoutLogging) {
    CapturedLog log;
    Audio audio(AudioOptions{.silent = true}, &log);
    EXPECT_FALSE(audio.deviceOpen());
    // Silence that was asked for is no failure, so it leaves no line, unlike a device that can't
    // be opened.
    EXPECT_TRUE(log.lines.empty());
}

TEST(AudioTest, NoDeviceMeansSilenceAndOneLogLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer getenv returned; later that pointer
    // is only tested for null.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto log = std::make_unique<CapturedLog>();
    CapturedLog* lines = log.get();
    Services services;
    services.Provide<Audio>(std::make_unique<Audio>(AudioOptions{}, lines));
    services.log = std::move(log);
    Engine engine(std::move(services));
    // Put back before the checks, because a failed ASSERT returns early and would leave the bad
    // driver set for later tests.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(engine.Get<Audio>().deviceOpen());
    ASSERT_EQ(lines->lines.size(), 1u);
    EXPECT_NE(lines->lines[0].find("Sound is off"), std::string::npos) << lines->lines[0];

    auto& s = engine.CreateObject("s").Add<SoundSource>(
        SoundSource::Setup{.clip = HalfSecond(), .playOnAwake = true});
    EXPECT_TRUE(s.isPlaying());
    engine.StepFrames(30);
    EXPECT_FALSE(s.isPlaying());
    // Playing without a device is still timed, and adds no further log line.
    EXPECT_EQ(lines->lines.size(), 1u);
}

TEST(AudioTest, OnlyOneDeviceAtATime) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CapturedLog log;
    Audio first(AudioOptions{}, &log);
    if (!first.deviceOpen()) GTEST_SKIP() << "no sound device";
    // The first must stay alive here, since it is what holds the device. The single log line comes
    // from the second.
    Audio second(AudioOptions{}, &log);
    EXPECT_FALSE(second.deviceOpen());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(AudioTest, ListenerVolumeIsClamped) {
    Audio audio;
    audio.SetVolume(1.5f);
    EXPECT_EQ(audio.volume(), 1.0f);
    audio.SetVolume(-1);
    EXPECT_EQ(audio.volume(), 0.0f);
}

}  // namespace
