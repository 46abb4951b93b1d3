#pragma once

#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"

// The interface sounds, kept across scene loads: the button click and the cash sound,
// played over each other as one-shots. Menu code reaches it through delegateObj.
class MusicPlayingScript : public lf::Behaviour {
public:
    lf::ClipRef bgMusic;
    lf::ClipRef buttonSound;
    lf::ClipRef cashSpentSound;
    lf::ClipRef lowAmmoAlertSound;
    static inline lf::Ref<lf::SoundSource> backgroungMusic;
    lf::Ref<lf::SoundSource> lowAmmoAlertAudioSource;
    static inline std::string currentMusicFlag;
    static inline std::string targetMusicFlag;
    static inline int isMusicOn = 0;
    static inline bool isCreated = false;
    static inline lf::Ref<MusicPlayingScript> delegateObj;
    static inline int playLowAmmoalertSound = 0;

    void playButtonSound();
    void playCashSound();

protected:
    void SetUp() override;
    void StartStep() override;
    void OnRemoved() override;
};
