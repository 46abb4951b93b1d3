// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H
#define LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/detail/Voice.h"

struct Mix_Chunk;

#include "platform/core/Result.h"

namespace lf {

// The open SDL_mixer device: 16-bit stereo, a fixed number of channels. Each voice owns
// a channel that loops a silent chunk; an effect on the channel overwrites that silence
// with the voice's clip, resampled for its pitch. SDL_mixer serves one device per
// process, so only one MixerDevice can be open at a time.
class MixerDevice {
public:
    using VoiceId = std::int64_t;
    static constexpr VoiceId kNoVoice = -1;

    // Null, with the reason in `error`, when there is no device to open.
    static Result<std::unique_ptr<MixerDevice>> Open(int frequency, int bufferFrames, int voices);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Starts `at` seconds into the clip; kNoVoice when every channel is busy.
    VoiceId Start(ClipRef clip, bool loop, float pitch, float gain, bool paused, double at = 0);
    void Set(VoiceId id, float pitch, float gain, bool paused);
    void Stop(VoiceId id);
    int frequency() const { return frequency_; }
    int activeVoices() const;

private:
    struct Slot {
        MixerDevice* owner = nullptr;
        int channel = 0;
        std::uint32_t generation = 0;
        bool active = false;
        Voice voice;
    };

    explicit MixerDevice(int frequency) : frequency_(frequency) {}
    static void Effect(int channel, void* stream, int length, void* slot);
    Slot* Find(VoiceId id);

    int frequency_;
    Mix_Chunk* carrier_ = nullptr;
    std::vector<std::uint8_t> silence_;
    std::vector<std::unique_ptr<Slot>> slots_;
    // Guards the slots' voices against the audio thread. Never held while calling into
    // SDL_mixer, which takes the device lock the audio thread holds while in Effect.
    mutable std::mutex mutex_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H
