/*
 * Holds PCM samples in memory and loads them from WAV files through SDL. The constructor enforces
 * the frame layout by throwing, while LoadWav reports file and conversion failures as a Result and
 * trims its data to whole frames before constructing.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <SDL_audio.h>
#include <SDL_error.h>

namespace lf {

SoundClip::SoundClip(std::string name, std::vector<std::int16_t> samples, int channels,
                     int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frequency_(frequency) {
    // The messages use name_ because the parameter has already been moved from. This check also
    // comes before the modulo below, which would divide by zero with 0 channels.
    if (channels < 1 || channels > 2)
        throw std::invalid_argument("audio clip '" + name_ + "': 1 or 2 channels, not " +
                                    std::to_string(channels));
    if (frequency <= 0)
        throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
    if (samples_.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("audio clip '" + name_ + "': samples don't fill whole frames");
}

Result<ClipRef> SoundClip::LoadWav(const std::string& path) {
    auto fail = [&](const std::string& why) {
        return Error{"Can't load sound '" + path + "': " + why};
    };
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return fail(SDL_GetError());
    // Takes ownership at once, so the SDL buffer is freed on every return below.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(buffer, &SDL_FreeWAV);
    if (length == 0 || !buffer) return fail("the file holds no sound");

    // Mono stays mono and anything wider is mixed down to two channels. The sample rate is passed
    // through unchanged, so no resampling happens here.
    int channels = std::min<int>(format.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), format.freq) < 0)
        return fail(SDL_GetError());
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the input. Afterwards len_cvt gives the size really used and the rest is cut
    // off.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), buffer, length);
    if (cvt.needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) return fail(SDL_GetError());
        bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        bytes.resize(length);
    }
    std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    // Integer division drops a trailing partial frame: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 2 frames and lose 2 bytes. The constructor would throw on a partial frame.
    std::size_t frames = bytes.size() / frameBytes;
    if (frames == 0) return fail("the file holds no sound");
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    std::string name = std::filesystem::path(path).stem().string();
    return ClipRef(std::make_shared<SoundClip>(name, std::move(samples), channels, format.freq));
}

}  // namespace lf
