#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/audio/detail/MixerDevice.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

#include "platform/core/Module.h"

namespace lf {

class SoundSource;
class Log;

struct AudioOptions {
    // Headless runs ask for silence; nothing touches the sound device then.
    bool silent = false;
    int frequency = 44100;
    // Frames per device buffer: latency against the risk of crackling.
    int bufferFrames = 1024;
    // Sounds that can play at once.
    int voices = 32;
};

// The game's sound: the SDL_mixer device, every enabled SoundSource and the listener's
// volume and pause. Whether or not a device is open, sources keep their playing state by
// the engine's clock, so game logic behaves the same with sound and without.
//
// A module: it catches up at the end of the frame, after destroys and a scene load (order
// kOrder). Its quiet default is silent.
class Audio : public Module {
public:
    static constexpr int kOrder = 700;
    static std::unique_ptr<Audio> CreateDefault() { return std::make_unique<Audio>(); }
    int order() const override { return kOrder; }
    void OnFrameEnd() override { CatchUp(); }

    // Silent: no device.
    Audio();
    // Opens the device unless options.silent; if that fails, logs one line (to `log`, or
    // stderr) and carries on silent.
    explicit Audio(const AudioOptions& options, Log* log = nullptr);
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Once a frame, from the engine: sources catch up with the clock, finished sounds
    // are let go and volume or pitch changes reach the device.
    virtual void CatchUp();

    bool deviceOpen() const { return device_ != nullptr; }
    // Null when silent; for tests and diagnostics.
    const MixerDevice* device() const { return device_.get(); }

    // The listener's volume, 0 to 1, over every source.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Pausing holds every source where it is, as when the game is paused.
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    std::size_t sourceCount() const { return sources_.size(); }

private:
    friend class SoundSource;
    using VoiceId = MixerDevice::VoiceId;

    void Register(SoundSource& source);
    void Unregister(SoundSource& source);
    VoiceId StartVoice(const ClipRef& clip, bool loop, float pitch, float gain, bool paused,
                       double at);
    void SetVoice(VoiceId id, float pitch, float gain, bool paused);
    void StopVoice(VoiceId id);

    std::unique_ptr<MixerDevice> device_;
    std::vector<SoundSource*> sources_;
    std::vector<SoundSource*> updating_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace lf
