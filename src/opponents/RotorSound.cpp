#include "opponents/RotorSound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {
constexpr float kPlayerZ = 210;
constexpr float kParkedZ = 245;  // wrecks and free slots wait at z 250
constexpr float kHearing = 160;  // the loop fades to nothing this far from the player
}  // namespace

float RotorSound::VolumeAt(float z, float loudest) {
    if (z >= kParkedZ) return 0;
    const float near = 1 - std::min(std::abs(z - kPlayerZ) / kHearing, 1.0f);
    return loudest * near * near;
}

void RotorSound::StartStep() {
    muted_ = engine().Get<lf::Settings>().GetInt(StoredKeys::option4) == 2;
    auto* source = Find<lf::SoundSource>();
    if (!source || !clip || muted_) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(0);
    source->Play();
}

void RotorSound::FrameStep() {
    if (muted_) return;
    // Only while the level is being played: paused, won or lost, the road goes quiet.
    const bool playing = Monitor::gameStatus == GameStatus::running;
    if (auto* source = Find<lf::SoundSource>())
        source->SetVolume(playing ? VolumeAt(transform().position().z, loudest) : 0);
}
