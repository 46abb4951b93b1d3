/*
 * Defines two templates, one for the background music and one for the interface sounds, each kept
 * in a static and set up by a lambda that adds the components and assigns their clips.
 */
#include "scenes/SoundPlayers.h"

#include "content/SoundBank.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "presentation/MusicPlayingScipt.h"
#include "presentation/MusicPlayingScript.h"

namespace SoundPlayers {

const lf::Template& Music() {
    static const lf::Template prefab("MusicPlayer", [](lf::SceneObject& root) {
        const bool audible = root.engine().Get<lf::Audio>().deviceOpen();
        auto& player = root.Add<MusicPlayingScipt>();
        // Without an open audio device the clip is set at once and no later lookup is arranged.
        if (!audible) {
            player.bgMusic = SoundBank::MenuMusic(false);
            return;
        }
        // The menu shows at once; its theme joins in as soon as it is composed.
        player.bgMusic = SoundBank::MenuMusicIfComposed();
        // Passes the function itself, not its result, so the player can ask again for a clip that
        // was not ready.
        if (!player.bgMusic) player.bgMusicComing = SoundBank::MenuMusicIfComposed;
    });
    return prefab;
}

const lf::Template& InterfaceSounds() {
    static const lf::Template prefab("InterfaceSounds", [](lf::SceneObject& root) {
        root.Add<lf::SoundSource>();
        auto& sounds = root.Add<MusicPlayingScript>();
        sounds.buttonSound = SoundBank::Click();
        sounds.cashSpentSound = SoundBank::Cash();
    });
    return prefab;
}

}  // namespace SoundPlayers
