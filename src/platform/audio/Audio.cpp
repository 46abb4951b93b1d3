/*
 * Owns the optional mixer device and the list of sources that play through it. Without a device
 * the voice calls do nothing and StartVoice returns kNoVoice, so sources run the same code either
 * way.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"

namespace lf {

Audio::Audio() = default;

Audio::Audio(const AudioOptions& options, Log* log) {
    if (options.silent) return;
    auto device = MixerDevice::Open(options.frequency, options.bufferFrames, options.voices);
    if (device) {
        device_ = std::move(*device);
        return;
    }
    std::string line = "Sound is off: can't open the audio device (" + device.error().message + ")";
    if (log) {
        log->Warn(line);
    } else {
        StderrLog().Warn(line);
    }
}

Audio::~Audio() {
    // Sources can outlive this object; clearing their pointer keeps their destructors from calling
    // back into it.
    for (SoundSource* s : sources_) s->audio_ = nullptr;
}

void Audio::CatchUp() {
    // A source may stop another; work from a copy that keeps its memory between frames.
    updating_.assign(sources_.begin(), sources_.end());
    // The copy may hold sources that left during this pass, so membership is checked again before
    // the pointer is used.
    for (SoundSource* s : updating_)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Refresh();
}

void Audio::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Positions must be fixed while the old pause state still applies, because a source reads
    // paused() to decide whether time has been running. Flipping the flag first would lose the
    // time played since the last anchor, or count the pause as played.
    for (SoundSource* s : sources_) s->Anchor();
    paused_ = paused;
    for (SoundSource* s : sources_) s->PushToDevice();
}

void Audio::Register(SoundSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void Audio::Unregister(SoundSource& source) {
    std::erase(sources_, &source);
}

Audio::VoiceId Audio::StartVoice(const ClipRef& clip, bool loop, float pitch, float gain,
                                 bool paused, double at) {
    return device_ ? device_->Start(clip, loop, pitch, gain, paused, at) : MixerDevice::kNoVoice;
}

void Audio::SetVoice(VoiceId id, float pitch, float gain, bool paused) {
    if (device_) device_->Set(id, pitch, gain, paused);
}

void Audio::StopVoice(VoiceId id) {
    if (device_) device_->Stop(id);
}

}  // namespace lf
