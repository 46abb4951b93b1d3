#include "platform/audio/detail/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lf {

namespace {

bool gDeviceOpen = false;

}  // namespace

Result<std::unique_ptr<MixerDevice>> MixerDevice::Open(int frequency, int bufferFrames,
                                                       int voices) {
    if (gDeviceOpen) {
        return Error{"the audio device is already in use by this game"};
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error{SDL_GetError()};
    }
    // No format changes allowed: SDL converts for the hardware, voices always see
    // 16-bit stereo at the asked rate.
    if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{std::move(reason)};
    }
    std::unique_ptr<MixerDevice> device(new MixerDevice(frequency));
    gDeviceOpen = true;
    Mix_AllocateChannels(voices);
    device->silence_.assign(static_cast<std::size_t>(bufferFrames) * 4, 0);
    device->carrier_ =
        Mix_QuickLoad_RAW(device->silence_.data(), static_cast<Uint32>(device->silence_.size()));
    for (int i = 0; i < voices; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->owner = device.get();
        slot->channel = i;
        device->slots_.push_back(std::move(slot));
    }
    return device;
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    if (carrier_) Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

void MixerDevice::Effect(int /*channel*/, void* stream, int length, void* udata) {
    auto* slot = static_cast<Slot*>(udata);
    std::lock_guard lock(slot->owner->mutex_);
    auto* out = static_cast<std::int16_t*>(stream);
    int frames = length / 4;
    if (!slot->active) {
        std::fill(out, out + 2 * frames, std::int16_t{0});
        return;
    }
    slot->voice.Render(out, frames, slot->owner->frequency_);
}

MixerDevice::VoiceId MixerDevice::Start(ClipRef clip, bool loop, float pitch, float gain,
                                        bool paused, double at) {
    if (!clip || !carrier_) return kNoVoice;
    Slot* slot = nullptr;
    {
        std::lock_guard lock(mutex_);
        for (auto& s : slots_)
            if (!s->active) {
                slot = s.get();
                break;
            }
        if (!slot) return kNoVoice;
        slot->voice = Voice{};
        slot->voice.clip = std::move(clip);
        slot->voice.loop = loop;
        slot->voice.pitch = pitch;
        slot->voice.gain = gain;
        slot->voice.paused = paused;
        slot->voice.cursor = at * slot->voice.clip->frequency();
        slot->active = true;
        ++slot->generation;
    }
    Mix_RegisterEffect(slot->channel, &MixerDevice::Effect, nullptr, slot);
    if (Mix_PlayChannel(slot->channel, carrier_, -1) < 0) {
        Mix_UnregisterAllEffects(slot->channel);
        std::lock_guard lock(mutex_);
        slot->active = false;
        slot->voice.clip.reset();
        return kNoVoice;
    }
    return static_cast<VoiceId>(slot->generation) << 16 | slot->channel;
}

MixerDevice::Slot* MixerDevice::Find(VoiceId id) {
    if (id < 0) return nullptr;
    std::size_t channel = static_cast<std::size_t>(id & 0xffff);
    if (channel >= slots_.size()) return nullptr;
    Slot* slot = slots_[channel].get();
    bool current = slot->active && slot->generation == static_cast<std::uint32_t>(id >> 16);
    return current ? slot : nullptr;
}

void MixerDevice::Set(VoiceId id, float pitch, float gain, bool paused) {
    std::lock_guard lock(mutex_);
    if (Slot* slot = Find(id)) {
        slot->voice.pitch = pitch;
        slot->voice.gain = gain;
        slot->voice.paused = paused;
    }
}

void MixerDevice::Stop(VoiceId id) {
    int channel = -1;
    ClipRef clip;
    {
        std::lock_guard lock(mutex_);
        Slot* slot = Find(id);
        if (!slot) return;
        slot->active = false;
        clip = std::move(slot->voice.clip);
        channel = slot->channel;
    }
    // Halting also drops the channel's effect.
    Mix_HaltChannel(channel);
}

int MixerDevice::activeVoices() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& s : slots_) n += s->active ? 1 : 0;
    return n;
}

}  // namespace lf
