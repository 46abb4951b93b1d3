#include "presentation/MusicPlayingScript.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "state/GameStatics.h"

void MusicPlayingScript::Awake() {
    targetMusicFlag = "menu";
    engine().DontDestroyOnLoad(gameObject());
    if (isCreated) {
        engine().Destroy(gameObject());
        return;
    }
    delegateObj = this;
    lowAmmoAlertAudioSource = GetComponent<lf::AudioSource>();
    isCreated = true;
}

void MusicPlayingScript::OnDestroy() {
    if (delegateObj.Get() == this) {
        delegateObj = nullptr;
        isCreated = false;
    }
}

void MusicPlayingScript::Start() {
    isMusicOn = 1;
    auto& source = gameObject().AddComponent<lf::AudioSource>();
    source.SetLoop(true);
    source.SetClip(bgMusic);
    source.SetVolume(1);
    source.SetPitch(1);
    source.SetPlayOnAwake(true);
    backgroungMusic = source;
}

void MusicPlayingScript::playButtonSound() {
    if (lf::AudioSource* source = backgroungMusic.Get(); source && buttonSound)
        source->PlayOneShot(buttonSound);
}

void MusicPlayingScript::playCashSound() {
    if (lf::AudioSource* source = backgroungMusic.Get(); source && cashSpentSound)
        source->PlayOneShot(cashSpentSound);
}

namespace {
[[maybe_unused]] const bool kListed =
    GameStatics::Register(SharedFields("MusicPlayingScript")
                              .Add(SHARED(MusicPlayingScript, backgroungMusic))
                              .Add(SHARED(MusicPlayingScript, currentMusicFlag))
                              .Add(SHARED(MusicPlayingScript, targetMusicFlag))
                              .Add(SHARED(MusicPlayingScript, isMusicOn))
                              .Add(SHARED(MusicPlayingScript, isCreated))
                              .Add(SHARED(MusicPlayingScript, delegateObj))
                              .Add(SHARED(MusicPlayingScript, playLowAmmoalertSound)));
}  // namespace
