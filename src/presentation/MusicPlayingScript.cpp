/*
 * Keeps one instance alive across scenes and plays its effects through the looping source that
 * StartStep() adds. SetUp() registers the first instance and destroys later ones. Until the start
 * has run there is no source, and the play methods do nothing.
 */
#include "presentation/MusicPlayingScript.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameStatics.h"

void MusicPlayingScript::SetUp() {
    // Set ahead of the duplicate check, so a copy about to be destroyed resets the wanted flag
    // too.
    targetMusicFlag = "menu";
    engine().KeepAcrossSceneLoads(object());
    if (isCreated) {
        engine().Destroy(object());
        return;
    }
    delegateObj = this;
    // Runs before StartStep() adds its own source, so this finds only one already on the object.
    lowAmmoAlertAudioSource = Find<lf::SoundSource>();
    isCreated = true;
}

void MusicPlayingScript::OnRemoved() {
    // Removing a duplicate leaves the registered instance's state alone.
    if (delegateObj.Get() == this) {
        delegateObj = nullptr;
        isCreated = false;
    }
}

void MusicPlayingScript::StartStep() {
    isMusicOn = 1;
    auto& source = object().Add<lf::SoundSource>();
    source.SetLoop(true);
    source.SetClip(bgMusic);
    source.SetVolume(1);
    source.SetPitch(1);
    source.SetPlayOnAwake(true);
    backgroungMusic = source;
}

void MusicPlayingScript::playButtonSound() {
    // A missing source or an unset clip makes the call silent instead of failing.
    if (lf::SoundSource* source = backgroungMusic.Get(); source && buttonSound)
        source->PlayOnce(buttonSound);
}

void MusicPlayingScript::playCashSound() {
    if (lf::SoundSource* source = backgroungMusic.Get(); source && cashSpentSound)
        source->PlayOnce(cashSpentSound);
}

namespace {
// The constant is there to run the registration of the static fields.
[[maybe_unused]] const bool kMusicPlayingScriptListed =
    GameStatics::Register(SharedFields("MusicPlayingScript")
                              .Add(SHARED(MusicPlayingScript, backgroungMusic))
                              .Add(SHARED(MusicPlayingScript, currentMusicFlag))
                              .Add(SHARED(MusicPlayingScript, targetMusicFlag))
                              .Add(SHARED(MusicPlayingScript, isMusicOn))
                              .Add(SHARED(MusicPlayingScript, isCreated))
                              .Add(SHARED(MusicPlayingScript, delegateObj))
                              .Add(SHARED(MusicPlayingScript, playLowAmmoalertSound)));
}  // namespace
