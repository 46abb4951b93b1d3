/*
 * Opens the SDL_mixer output and renders the game's voices into it. Start claims a free slot and
 * returns an id, which Set and Stop use to reach that voice again. SDL_mixer calls Mix on its
 * audio thread, and Render sums the active slots into the bus and passes it through the limiter.
 * One mutex covers both sides, so a change lands between two buffers and not inside one.
 */
#include "platform/audio/detail/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace lf {

namespace {

bool gDeviceOpen = false;

}  // namespace

MixerDevice::MixerDevice(int frequency, int bufferFrames, int voices)
    : frequency_(frequency),
      slots_(static_cast<std::size_t>(std::max(voices, 0))),
      bus_(2 * static_cast<std::size_t>(std::max(bufferFrames, 1)), 0.0f),
      limiter_(frequency) {}

Result<std::unique_ptr<MixerDevice>> MixerDevice::Open(int frequency, int bufferFrames,
                                                       int voices) {
    if (gDeviceOpen) {
        return Error{"the audio device is already in use by this game"};
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error{SDL_GetError()};
    }
    // No format changes allowed: SDL converts for the hardware, the mix is always 16-bit
    // stereo at the asked rate.
    if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        // Copied before the subsystem shuts down, since the error text lives in SDL's own storage
        // and later calls may overwrite it.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{std::move(reason)};
    }
    std::unique_ptr<MixerDevice> device(new MixerDevice(frequency, bufferFrames, voices));
    gDeviceOpen = true;
    // Nothing plays on SDL_mixer's own channels: the hook is the whole mix.
    Mix_AllocateChannels(0);
    // From here the audio thread may call Mix, so the device is fully built first. The hook keeps
    // the raw pointer, which stays the same when the unique_ptr is returned.
    Mix_HookMusic(&MixerDevice::Mix, device.get());
    return device;
}

MixerDevice::~MixerDevice() {
    // Unhooked first, so no callback can reach the slots and bus while they are being destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

void MixerDevice::Mix(void* device, std::uint8_t* stream, int length) {
    // A stereo frame of 16-bit samples takes 4 bytes: 4096 bytes are 1024 frames.
    static_cast<MixerDevice*>(device)->Render(reinterpret_cast<std::int16_t*>(stream), length / 4);
}

void MixerDevice::Render(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    const std::size_t samples = 2 * static_cast<std::size_t>(frames);
    // The device asks for the buffer size it was opened with; a larger ask grows the bus once.
    if (bus_.size() < samples) bus_.resize(samples);
    std::fill(bus_.begin(), bus_.begin() + static_cast<std::ptrdiff_t>(samples), 0.0f);
    for (Slot& slot : slots_)
        if (slot.active) slot.voice.MixInto(bus_.data(), frames, frequency_);
    // Runs even with no active voice, so the samples still in the limiter's look-ahead delay come
    // out.
    limiter_.Process(bus_.data(), out, frames);
}

MixerDevice::VoiceId MixerDevice::Start(ClipRef clip, bool loop, float pitch, float gain,
                                        bool paused, double at) {
    if (!clip) return kNoVoice;
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // A voice that has reached its end still counts as active: only Stop frees a slot, so
        // whoever started a sound must also stop it.
        if (slot.active) continue;
        slot.voice = Voice{};
        // Seconds become clip frames here, before the next line moves `clip` away.
        slot.voice.cursor = at * clip->frequency();
        slot.voice.clip = std::move(clip);
        slot.voice.loop = loop;
        slot.voice.pitch = pitch;
        slot.voice.gain = gain;
        slot.voice.paused = paused;
        slot.active = true;
        ++slot.generation;
        // The slot index fills the low 16 bits and the generation the bits above: generation 3 in
        // slot 5 gives 3 * 65536 + 5 = 196613.
        return static_cast<VoiceId>(slot.generation) << 16 | static_cast<VoiceId>(i);
    }
    return kNoVoice;
}

// Callers hold the mutex. An id from an earlier use of the slot fails the generation test, so a
// late Set or Stop can't touch the sound that took its place.
MixerDevice::Slot* MixerDevice::Find(VoiceId id) {
    if (id < 0) return nullptr;
    std::size_t index = static_cast<std::size_t>(id & 0xffff);
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    bool current = slot.active && slot.generation == static_cast<std::uint32_t>(id >> 16);
    return current ? &slot : nullptr;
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
    ClipRef clip;
    {
        std::lock_guard lock(mutex_);
        Slot* slot = Find(id);
        if (!slot) return;
        slot->active = false;
        // The clip is let go here, outside the lock, never on the audio thread.
        clip = std::move(slot->voice.clip);
    }
}

int MixerDevice::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

}  // namespace lf
