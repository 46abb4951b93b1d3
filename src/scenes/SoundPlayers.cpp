#include "scenes/SoundPlayers.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "presentation/MusicPlayingScipt.h"
#include "presentation/MusicPlayingScript.h"
#include "scenes/SoundBank.h"

namespace SoundPlayers {

const lf::Prefab& Music() {
    static const lf::Prefab prefab("MusicPlayer", [](lf::GameObject& root) {
        const bool audible = root.engine().Get<lf::Audio>().deviceOpen();
        root.AddComponent<MusicPlayingScipt>().bgMusic = SoundBank::MenuMusic(audible);
    });
    return prefab;
}

const lf::Prefab& InterfaceSounds() {
    static const lf::Prefab prefab("InterfaceSounds", [](lf::GameObject& root) {
        root.AddComponent<lf::AudioSource>();
        auto& sounds = root.AddComponent<MusicPlayingScript>();
        sounds.buttonSound = SoundBank::Click();
        sounds.cashSpentSound = SoundBank::Cash();
    });
    return prefab;
}

}  // namespace SoundPlayers
