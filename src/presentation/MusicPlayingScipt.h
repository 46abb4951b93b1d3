#pragma once

#include <functional>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"

// The background music, kept across scene loads: the menu track plays in the menus and
// the level's own track in a level, while the stored music switch "option3" is on (1,
// the default of a fresh install); any other stored value keeps everything silent.
// The switch is read every scene load and whenever SetMusicSwitch is called, so the
// settings panel takes effect at once.
class MusicPlayingScipt : public lf::Behaviour {
public:
    lf::ClipRef bgMusic;
    // While the menu track is still being made: asked once a frame until it hands it over
    // (null until then), and the track starts where it would have played.
    std::function<lf::ClipRef()> bgMusicComing;
    lf::Ref<lf::SoundSource> backgroungMusic;

    static inline std::string currentMusicFlag;
    // "menu" or "game"; a level wants "game", every other scene "menu".
    static inline std::string targetMusicFlag;
    // 1 music on; 2 (forced off), 0 and anything else: off.
    static inline int isMusicOn = 0;
    static inline bool isCreated = false;
    static inline lf::Ref<MusicPlayingScipt> delegateObj;

    static constexpr float kVolume = 0.7f;

    // Stores the switch and applies it now (1 on, anything else off).
    static void SetMusicSwitch(lf::Engine& engine, int value);
    // The stored switch; a fresh install has none and starts with music on.
    static int StoredMusicSwitch(lf::Engine& engine);

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;
    void OnSceneLoaded(std::string_view sceneName) override;
    void OnRemoved() override;

private:
    void StopAll();
    void TakeComingMusic();
    lf::SoundSource* LevelTrack() const;
};
