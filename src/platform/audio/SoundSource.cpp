/*
 * Plays one main clip and any number of one-shots, tracking positions by the engine's real-time
 * clock instead of asking the device. A Playback stores a position and the tick it was valid at,
 * and the current position is worked out from these. Changes to pitch or pausing therefore follow
 * a fixed order: Anchor under the old settings, change the setting, then PushToDevice.
 * Registration with Audio happens on first need through Ready and ends when the source is
 * disabled, removed or destroyed.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace lf {

SoundSource::SoundSource(Setup setup)
    : clip_(std::move(setup.clip)),
      loop_(setup.loop),
      playOnAwake_(setup.playOnAwake),
      volume_(std::clamp(setup.volume, 0.0f, 1.0f)),
      pitch_(std::clamp(setup.pitch, 0.0f, 3.0f)),
      mute_(setup.mute) {}

SoundSource::~SoundSource() {
    if (audio_) {
        Stop();
        audio_->Unregister(*this);
    }
}

bool SoundSource::Ready() {
    if (audio_) return true;
    if (!runningInScene()) return false;
    // Play may come from a sibling's SetUp, before this source's OnEnabled.
    audio_ = &engine().Get<Audio>();
    audio_->Register(*this);
    return true;
}

void SoundSource::OnEnabled() {
    Ready();
    if (playOnAwake_ && clip_) Play();
}

// Stop must come first, since stopping a voice needs audio_. With audio_ cleared, a second call
// through OnRemoved has nothing left to unregister.
void SoundSource::OnDisabled() {
    Stop();
    if (audio_) audio_->Unregister(*this);
    audio_ = nullptr;
}

void SoundSource::OnRemoved() {
    OnDisabled();
}

Ticks SoundSource::Now() const {
    return engine().time().realTicks();
}

bool SoundSource::Advancing() const {
    return !paused_ && audio_ && !audio_->paused();
}

// While held, the stored position is the answer. Otherwise the time since the anchor is scaled by
// pitch: position 1.0 anchored 0.5 s ago at pitch 2 gives 2.0. Looping positions are not wrapped
// here.
double SoundSource::PositionNow(const Playback& p) const {
    if (!Advancing()) return p.position;
    return p.position + TicksToSeconds(Now() - p.anchor) * pitch_;
}

// A missing or empty clip counts as finished even when looping, so it can't play forever.
bool SoundSource::Finished(const Playback& p, double position, bool loops) const {
    return !p.clip || p.clip->frames() == 0 || (!loops && position >= p.clip->length());
}

float SoundSource::Gain(const Playback& p) const {
    if (mute_ || !audio_) return 0;
    return volume_ * p.volumeScale * audio_->volume();
}

// Resetting to an empty Playback drops the clip reference; Reap uses the null clip as its mark for
// removal.
void SoundSource::StopPlayback(Playback& p) {
    if (audio_ && p.voice != MixerDevice::kNoVoice) audio_->StopVoice(p.voice);
    p = Playback{};
}

// Needs audio_ to be set, so callers go through Ready first or already have a sound playing. The
// voice starts held if the source or all audio is paused.
SoundSource::Playback SoundSource::StartPlayback(ClipRef clip, bool loops, float volumeScale,
                                                 double at) {
    Playback p;
    p.clip = std::move(clip);
    p.volumeScale = volumeScale;
    p.position = at;
    p.anchor = Now();
    p.voice = audio_->StartVoice(p.clip, loops, pitch_, Gain(p), !Advancing(), at);
    return p;
}

void SoundSource::Anchor() {
    Ticks now = Now();
    auto anchor = [&](Playback& p, bool loops) {
        double position = PositionNow(p);
        double length = p.clip ? p.clip->length() : 0;
        // Looping positions are wrapped, so 5.5 in a 2 s clip becomes 1.5. One-shots must keep the
        // raw value, or they would never reach their length and finish.
        p.position = loops && length > 0 ? std::fmod(position, length) : position;
        p.anchor = now;
    };
    if (playing_) anchor(main_, loop_);
    for (Playback& p : oneShots_) anchor(p, false);
}

void SoundSource::Reap() {
    if (playing_ && Finished(main_, PositionNow(main_), loop_)) {
        StopPlayback(main_);
        playing_ = false;
    }
    for (Playback& p : oneShots_)
        if (Finished(p, PositionNow(p), false)) StopPlayback(p);
    std::erase_if(oneShots_, [](const Playback& p) { return !p.clip; });
}

void SoundSource::PushToDevice() {
    if (!audio_) return;
    bool hold = !Advancing();
    if (playing_) audio_->SetVoice(main_.voice, pitch_, Gain(main_), hold);
    for (const Playback& p : oneShots_) audio_->SetVoice(p.voice, pitch_, Gain(p), hold);
}

void SoundSource::SetClip(ClipRef clip) {
    if (clip == clip_) return;
    if (playing_) {
        StopPlayback(main_);
        playing_ = false;
    }
    clip_ = std::move(clip);
}

void SoundSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Runs under the old loop setting: a sound that has already ended is dropped first, so
    // switching looping on doesn't revive it. Anchor then wraps a looping position, so switching
    // looping off lets the current round play out instead of ending at once.
    Reap();
    Anchor();
    loop_ = loop;
    if (!playing_) return;
    // The device voice can't change its looping; restart it where the clip is.
    ClipRef clip = main_.clip;
    double at = main_.position;
    StopPlayback(main_);
    main_ = StartPlayback(std::move(clip), loop_, 1, at);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    PushToDevice();
}

void SoundSource::SetPitch(float pitch) {
    // Without this the new pitch would apply to time already played: 2 s at pitch 1, then a change
    // to 2, would read as position 4.
    Anchor();
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    PushToDevice();
}

void SoundSource::SetMute(bool mute) {
    mute_ = mute;
    PushToDevice();
}

void SoundSource::Play() {
    if (!clip_ || !Ready()) return;
    if (playing_) StopPlayback(main_);
    // Playing also resumes paused one-shots, from where they were held.
    Anchor();
    // Must follow Anchor, which still has to see the pause; otherwise the paused time would count
    // as played for the one-shots.
    paused_ = false;
    main_ = StartPlayback(clip_, loop_, 1);
    playing_ = true;
    PushToDevice();
}

void SoundSource::Stop() {
    if (playing_) StopPlayback(main_);
    playing_ = false;
    paused_ = false;
    for (Playback& p : oneShots_) StopPlayback(p);
    oneShots_.clear();
}

void SoundSource::Pause() {
    if (paused_) return;
    Anchor();
    paused_ = true;
    PushToDevice();
}

void SoundSource::UnPause() {
    if (!paused_) return;
    Anchor();
    paused_ = false;
    PushToDevice();
}

void SoundSource::PlayOnce(const ClipRef& clip, float volumeScale) {
    if (!clip || !Ready()) return;
    // Clears out ended one-shots before adding another. If the source is paused, the new one
    // starts held and waits for UnPause or Play.
    Reap();
    oneShots_.push_back(StartPlayback(clip, false, std::max(volumeScale, 0.0f)));
}

// Checks positions as well as playing_, because an ended sound keeps that flag until Reap runs.
bool SoundSource::isPlaying() const {
    if (paused_ || !audio_) return false;
    if (playing_ && !Finished(main_, PositionNow(main_), loop_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const Playback& p) { return !Finished(p, PositionNow(p), false); });
}

float SoundSource::time() const {
    if (!playing_) return 0;
    double position = PositionNow(main_);
    double length = main_.clip->length();
    if (Finished(main_, position, loop_)) return 0;
    return static_cast<float>(loop_ && length > 0 ? std::fmod(position, length) : position);
}

}  // namespace lf
