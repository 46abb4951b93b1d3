#pragma once

#include <vector>

#include "platform/audio/SoundClip.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/audio/detail/MixerDevice.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace lf {

class Audio;

// Plays clips from a SceneObject. Playback runs on the engine's unscaled clock (slowing
// game time doesn't slow sound) and keeps its state by that clock with or without a sound
// device: a clip that doesn't loop stops playing after its length divided by its pitch.
// Disabling the source, deactivating its object or destroying it stops it.
class SoundSource : public Component {
public:
    struct Setup {
        ClipRef clip;
        bool loop = false;
        // Starts playing whenever the source becomes enabled, creation included.
        bool playOnAwake = false;
        float volume = 1;
        float pitch = 1;
        bool mute = false;
    };

    SoundSource() = default;
    explicit SoundSource(Setup setup);
    ~SoundSource() override;

    const ClipRef& clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(ClipRef clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed (and so pitch), 0 to 3; 2 plays an octave up in half the time.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // A muted source keeps playing, unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from its start. Does nothing on a disabled source or without a clip.
    void Play();
    // Stops the clip and every one-shot; time() goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are, until UnPause.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume() times `volumeScale`; the
    // source's own clip and time() are untouched.
    void PlayOnce(const ClipRef& clip, float volumeScale = 1);

    // The clip or a one-shot is sounding (not paused, not finished).
    bool isPlaying() const;
    // Seconds into the clip (clip time, so pitch 2 moves it twice as fast).
    float time() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRemoved() override;

private:
    friend class Audio;

    // Where a sound is: `position` seconds of clip time at tick `anchor`, moving on at the
    // pitch from there. Anchoring only when pitch or pausing changes keeps the end of a
    // clip on an exact tick instead of a sum of frame times.
    struct Playback {
        ClipRef clip;
        double position = 0;
        Ticks anchor = 0;
        float volumeScale = 1;
        MixerDevice::VoiceId voice = MixerDevice::kNoVoice;
    };

    Ticks Now() const;
    bool Advancing() const;
    double PositionNow(const Playback& p) const;
    bool Finished(const Playback& p, double position, bool loops) const;
    float Gain(const Playback& p) const;
    void StopPlayback(Playback& p);
    Playback StartPlayback(ClipRef clip, bool loops, float volumeScale, double at = 0);
    // Registers with the engine's sound on first use while enabled; false if disabled.
    bool Ready();
    // Re-anchors every sound at the present, before pitch or pausing change.
    void Anchor();
    // Lets go of what has finished.
    void Reap();
    void PushToDevice();
    void Refresh() {
        Reap();
        PushToDevice();
    }

    Audio* audio_ = nullptr;
    ClipRef clip_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    Playback main_;
    std::vector<Playback> oneShots_;
};

}  // namespace lf
