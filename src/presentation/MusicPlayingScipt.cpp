/*
 * Works by comparing two flags: a scene load sets the wanted track, and FrameStep() switches
 * sources when the current flag differs, then records the new one. Clearing the current flag
 * therefore forces a fresh start of the wanted track. The flags are static, and one instance, held
 * in delegateObj, acts for all scenes.
 */
#include "presentation/MusicPlayingScipt.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "state/GameStatics.h"
#include "state/StoredKeys.h"

namespace {
constexpr int kMusicOn = 1;
}  // namespace

int MusicPlayingScipt::StoredMusicSwitch(lf::Engine& engine) {
    return engine.Get<lf::Settings>().GetInt(StoredKeys::option3, kMusicOn);
}

void MusicPlayingScipt::SetMusicSwitch(lf::Engine& engine, int value) {
    engine.Get<lf::Settings>().SetInt(StoredKeys::option3, value);
    isMusicOn = value;
    if (value == kMusicOn) {
        currentMusicFlag.clear();  // the next frame starts the wanted track
    } else if (MusicPlayingScipt* player = delegateObj.Get()) {
        player->StopAll();
    }
}

void MusicPlayingScipt::SetUp() {
    engine().KeepAcrossSceneLoads(object());
    // A later copy removes itself and leaves delegateObj pointing to the first.
    if (isCreated) {
        engine().Destroy(object());
        return;
    }
    isCreated = true;
    delegateObj = this;
}

void MusicPlayingScipt::OnRemoved() {
    // A copy that removed itself in SetUp() fails this test, so its removal does not unregister
    // the live player.
    if (delegateObj.Get() == this) {
        delegateObj = nullptr;
        isCreated = false;
    }
}

void MusicPlayingScipt::StartStep() {
    isMusicOn = StoredMusicSwitch(engine());
    auto& source = object().Add<lf::SoundSource>();
    source.SetLoop(true);
    source.SetClip(bgMusic);
    source.SetVolume(kVolume);
    source.SetPitch(1);
    source.SetPlayOnAwake(true);
    backgroungMusic = source;
}

void MusicPlayingScipt::OnSceneLoaded(std::string_view /*sceneName*/) {
    if (delegateObj.Get() != this) return;
    // Back from a level the menus get their track again: only a level wants "game".
    targetMusicFlag = GamePlay::delegateObj ? "game" : "menu";
    // Before the start there is no need to read the switch, since StartStep() does so.
    if (started()) isMusicOn = StoredMusicSwitch(engine());
}

// Null outside a level, and also in a level that has not set its track yet.
lf::SoundSource* MusicPlayingScipt::LevelTrack() const {
    GamePlay* level = GamePlay::delegateObj.Get();
    return level ? level->backgroungMusic.Get() : nullptr;
}

void MusicPlayingScipt::StopAll() {
    if (lf::SoundSource* menu = backgroungMusic.Get()) menu->Stop();
    if (lf::SoundSource* level = LevelTrack()) level->Stop();
    // An empty flag differs from "menu" and "game", so switching music on again restarts the
    // wanted track.
    currentMusicFlag.clear();
}

void MusicPlayingScipt::TakeComingMusic() {
    lf::ClipRef made = bgMusicComing();
    // Not ready yet: the callback is kept and asked again next frame. Once a clip arrives it is
    // cleared, which ends the asking.
    if (!made) return;
    bgMusicComing = nullptr;
    bgMusic = std::move(made);
    lf::SoundSource* menu = backgroungMusic.Get();
    // Before StartStep() has made the source, storing the clip in bgMusic is enough, as the start
    // reads it from there.
    if (!menu) return;
    menu->SetClip(bgMusic);
    // FrameStep() may have recorded "menu" before the clip existed and would not call Play()
    // again, so playback is started here.
    if (isMusicOn == kMusicOn && currentMusicFlag == "menu") menu->Play();
}

void MusicPlayingScipt::FrameStep() {
    if (bgMusicComing) TakeComingMusic();
    lf::SoundSource* menu = backgroungMusic.Get();
    if (isMusicOn == kMusicOn && currentMusicFlag != targetMusicFlag) {
        lf::SoundSource* level = LevelTrack();
        if (targetMusicFlag == "menu") {
            if (level) level->Stop();
            if (menu && !menu->isPlaying()) menu->Play();
            currentMusicFlag = targetMusicFlag;
        } else if (targetMusicFlag == "game") {
            if (menu) menu->Stop();
            // The level adds its track when it starts; wait for it.
            if (!level) return;
            if (!level->isPlaying()) level->Play();
            currentMusicFlag = targetMusicFlag;
        }
    }
    // Checked every frame, so a source that starts while the switch is off, such as a level's own
    // track, is stopped as well.
    if (isMusicOn != kMusicOn) {
        lf::SoundSource* level = LevelTrack();
        if ((menu && menu->isPlaying()) || (level && level->isPlaying())) StopAll();
    }
}

namespace {
[[maybe_unused]] const bool kMusicPlayingSciptListed =
    GameStatics::Register(SharedFields("MusicPlayingScipt")
                              .Add(SHARED(MusicPlayingScipt, currentMusicFlag))
                              .Add(SHARED(MusicPlayingScipt, targetMusicFlag))
                              .Add(SHARED(MusicPlayingScipt, isMusicOn))
                              .Add(SHARED(MusicPlayingScipt, isCreated))
                              .Add(SHARED(MusicPlayingScipt, delegateObj)));
}  // namespace
