/*
 * Checks which sound plays where. MusicPlayingScipt holds the menu track, GamePlay the level track
 * and MusicPlayingScript the interface sounds; the first and last names differ by a single letter.
 * The stored option3 value governs both music tracks but not the interface sounds: 1 or nothing
 * stored means music, 0 and 2 mean silence. The tests store a value, launch, move between scenes
 * and ask the players what is playing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "play/GamePlay.h"
#include "presentation/MusicPlayingScipt.h"
#include "presentation/MusicPlayingScript.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"

namespace {

class MusicPlayerTest : public GameFixture {
protected:
    // False also covers a missing player or audio source, so a test that expects silence must
    // check separately that the player exists.
    bool MenuTrackPlaying() {
        MusicPlayingScipt* player = MusicPlayingScipt::delegateObj.Get();
        return player && player->backgroungMusic && player->backgroungMusic->isPlaying();
    }
    bool LevelTrackPlaying() {
        GamePlay* level = GamePlay::delegateObj.Get();
        return level && level->backgroungMusic && level->backgroungMusic->isPlaying();
    }
    void Enter(const char* scene) {
        engine().LoadScene(scene);
        engine().StepFrames(3);
    }
};

struct SwitchCase {
    std::optional<int> option3;  // nothing stored: a fresh install
    bool music;
};

class MusicSwitchTest : public MusicPlayerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MusicSwitchTest, DecidesWhatPlaysInTheMenusAndInALevel) {
    SwitchCase c = GetParam();
    // Stored before the launch, so the players find it when they start; the fresh install case
    // writes nothing at all.
    if (c.option3) settings().SetInt(StoredKeys::option3, *c.option3);
    Launch();
    engine().StepFrames(2);
    EXPECT_EQ(MenuTrackPlaying(), c.music);
    Enter("Level_2");
    // Without this check a level that failed to start would look the same as one with its music
    // switched off.
    ASSERT_TRUE(GamePlay::delegateObj);
    EXPECT_FALSE(MenuTrackPlaying());
    EXPECT_EQ(LevelTrackPlaying(), c.music);
    // Back in the menus the menu track comes back.
    Enter("FirstScene");
    EXPECT_EQ(MenuTrackPlaying(), c.music);
    // A second level after the return shows that the tracks change over each time, not just on the
    // first load.
    Enter("Level_1");
    EXPECT_EQ(LevelTrackPlaying(), c.music);
    EXPECT_FALSE(MenuTrackPlaying());
}

INSTANTIATE_TEST_SUITE_P(Option3, MusicSwitchTest,
                         ::testing::Values(SwitchCase{std::nullopt, true}, SwitchCase{1, true},
                                           SwitchCase{0, false}, SwitchCase{2, false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique: the cases become NotStored,
                             // Stored1, Stored0 and Stored2.
                             return info.param.option3
                                        ? "Stored" + std::to_string(*info.param.option3)
                                        : std::string("NotStored");
                         });

TEST_F(MusicPlayerTest, BothPlayersStaySingleAcrossLoads) {
    Launch();
    // Kept from before the loads: a count of one alone would not tell a surviving player from a
    // replacement.
    MusicPlayingScipt* music = MusicPlayingScipt::delegateObj.Get();
    MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get();
    ASSERT_TRUE(music);
    ASSERT_TRUE(sounds);
    for (const char* scene : {"Level_1", "FirstScene", "FirstScene"}) {
        Enter(scene);
        EXPECT_EQ(engine().FindEvery<MusicPlayingScipt>().size(), 1u) << scene;
        EXPECT_EQ(engine().FindEvery<MusicPlayingScript>().size(), 1u) << scene;
        EXPECT_EQ(MusicPlayingScipt::delegateObj.Get(), music) << scene;
        EXPECT_EQ(MusicPlayingScript::delegateObj.Get(), sounds) << scene;
    }
    EXPECT_TRUE(MenuTrackPlaying());
}

TEST_F(MusicPlayerTest, TheSettingsSwitchActsAtOnceAndIsStored) {
    Launch();
    engine().StepFrames(2);
    ASSERT_TRUE(MenuTrackPlaying());
    MusicPlayingScipt::SetMusicSwitch(engine(), 0);
    engine().Step();
    EXPECT_FALSE(MenuTrackPlaying());
    // The fallback of -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(settings().GetInt(StoredKeys::option3, -1), 0);
    Enter("Level_1");
    EXPECT_FALSE(LevelTrackPlaying());
    // Switched on inside a level, so the level track must start and the menu track stay silent.
    MusicPlayingScipt::SetMusicSwitch(engine(), 1);
    engine().Step();
    EXPECT_TRUE(LevelTrackPlaying());
    EXPECT_FALSE(MenuTrackPlaying());
    EXPECT_EQ(settings().GetInt(StoredKeys::option3, -1), 1);
}

// The menu theme may still be composing when the menu shows: the player asks for it every
// frame and starts it the frame it is handed over, only where the menu track would play.
struct ComingCase {
    const char* name;
    int option3;
    bool inLevel;  // handed over while a level plays
};

class ComingMusicTest : public MusicPlayerTest, public ::testing::WithParamInterface<ComingCase> {};

TEST_P(ComingMusicTest, TheMenuThemeJoinsInWhereItWouldHavePlayed) {
    const ComingCase c = GetParam();
    settings().SetInt(StoredKeys::option3, c.option3);
    Launch();
    MusicPlayingScipt* player = MusicPlayingScipt::delegateObj.Get();
    ASSERT_TRUE(player && player->backgroungMusic);
    // Kept before the player's clip is cleared, so the callback can hand over the same clip and
    // the test can compare it.
    const lf::ClipRef theme = player->bgMusic;
    ASSERT_TRUE(theme);
    // As where sound is heard and the theme is not composed yet.
    player->bgMusic = nullptr;
    player->backgroungMusic->SetClip(nullptr);
    bool composed = false;
    int asked = 0;
    // The flag and the counter are captured by reference: setting composed later changes the
    // answer from the next frame on, and asked counts one call a frame.
    player->bgMusicComing = [&] {
        ++asked;
        return composed ? theme : nullptr;
    };
    engine().StepFrames(3);
    EXPECT_FALSE(MenuTrackPlaying());
    EXPECT_EQ(asked, 3);
    if (c.inLevel) Enter("Level_1");
    // Set only after the level is entered, so in that case the handover happens while the level
    // plays.
    composed = true;
    engine().Step();
    // The clip is handed over in all three cases, even with music off or in a level; only whether
    // it starts differs.
    EXPECT_EQ(player->backgroungMusic->clip(), theme);
    EXPECT_FALSE(player->bgMusicComing) << "asked no more once handed over";
    const bool music = c.option3 == 1;
    EXPECT_EQ(MenuTrackPlaying(), music && !c.inLevel);
    if (c.inLevel) {
        EXPECT_EQ(LevelTrackPlaying(), music);
        // No second handover is possible by now, so the menu track can play only if the clip taken
        // during the level was kept.
        Enter("FirstScene");
        EXPECT_EQ(MenuTrackPlaying(), music);
    }
}

INSTANTIATE_TEST_SUITE_P(Handover, ComingMusicTest,
                         ::testing::Values(ComingCase{"InTheMenu", 1, false},
                                           ComingCase{"MusicSwitchedOff", 0, false},
                                           ComingCase{"DuringALevel", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicPlayerTest, InterfaceSoundsPlayWhateverTheMusicSwitchSays) {
    // 2 switches the music off, so the last check can show the menu track silent while the sounds
    // play.
    settings().SetInt(StoredKeys::option3, 2);
    Launch();
    engine().Step();
    MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get();
    ASSERT_TRUE(sounds);
    ASSERT_TRUE(MusicPlayingScript::backgroungMusic);
    EXPECT_FALSE(MusicPlayingScript::backgroungMusic->isPlaying());
    sounds->playButtonSound();
    EXPECT_TRUE(MusicPlayingScript::backgroungMusic->isPlaying());
    // A second outlasts the click, so the next playing state can only come from the cash sound.
    engine().StepSeconds(1);
    EXPECT_FALSE(MusicPlayingScript::backgroungMusic->isPlaying()) << "a click is short";
    sounds->playCashSound();
    EXPECT_TRUE(MusicPlayingScript::backgroungMusic->isPlaying());
    EXPECT_FALSE(MenuTrackPlaying());
}

}  // namespace
