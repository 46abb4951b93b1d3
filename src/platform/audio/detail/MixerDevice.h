// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H
#define LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/detail/MasterLimiter.h"
#include "platform/audio/detail/Voice.h"

#include "platform/core/Result.h"

namespace lf {

// The open SDL_mixer device: 16-bit stereo with a fixed number of voices. The game mixes
// for itself: SDL_mixer calls one hook per device buffer, which adds every voice into a
// floating-point bus (each resampled for its pitch) and sends the sum through the
// MasterLimiter, so loud moments are turned down instead of clipping. SDL_mixer serves one
// device per process, so only one MixerDevice can be open at a time.
class MixerDevice {
public:
    using VoiceId = std::int64_t;
    static constexpr VoiceId kNoVoice = -1;

    // Null, with the reason in `error`, when there is no device to open.
    static Result<std::unique_ptr<MixerDevice>> Open(int frequency, int bufferFrames, int voices);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Starts `at` seconds into the clip; kNoVoice when every voice is busy.
    VoiceId Start(ClipRef clip, bool loop, float pitch, float gain, bool paused, double at = 0);
    void Set(VoiceId id, float pitch, float gain, bool paused);
    void Stop(VoiceId id);
    int frequency() const { return frequency_; }
    int activeVoices() const;

private:
    struct Slot {
        std::uint32_t generation = 0;
        bool active = false;
        Voice voice;
    };

    MixerDevice(int frequency, int bufferFrames, int voices);
    // SDL_mixer's hook, on the audio thread: fills one device buffer.
    static void Mix(void* device, std::uint8_t* stream, int length);
    void Render(std::int16_t* out, int frames);
    Slot* Find(VoiceId id);

    int frequency_;
    std::vector<Slot> slots_;
    std::vector<float> bus_;
    MasterLimiter limiter_;
    // Guards the voices, the bus and the limiter against the audio thread, which holds it
    // while it renders a buffer.
    mutable std::mutex mutex_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_AUDIO_DETAIL_MIXERDEVICE_H
