/*
 * Checks the two switches in the hub's settings panel: the caption and face they show for a stored
 * value, what a tap stores, and that switching enemy sound off silences the enemies of a level.
 * The fixture opens the panel from the main menu and finds each switch by its setting's key.
 * Stored values are written before the panel opens, and taps are then checked against both the
 * display and the settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "opponents/RollOn.h"
#include "platform/audio/SoundSource.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "ui/menus/SettingsControl.h"

namespace {

// The hub's settings panel, opened from the main menu.
class SettingsSwitchTest : public GameFixture {
protected:
    void Open() {
        Launch();
        engine().StepSeconds(1);
        Tap("settingsButton");
    }
    // The switch's object bears the name of its setting, so "option3" serves as both object name
    // and stored key. The lookup is not checked, so the key must exist in the scene.
    SettingsControl& Switch(const std::string& key) {
        return *engine().Find(key)->Find<SettingsControl>();
    }
    std::string Caption(const std::string& key) { return Switch(key).label->text; }
    // Which of its two faces the switch shows now.
    std::string Face(const std::string& key) {
        // The third answer keeps a picture that is neither face from passing as one of them.
        SettingsControl& s = Switch(key);
        auto shown = s.Find<lf::UiRawImage>()->texture;
        if (shown == s.onFace) return "on face";
        if (shown == s.offFace) return "off face";
        return "another face";
    }
};

struct SwitchCase {
    const char* name;
    const char* key;
    // An empty value leaves the key unwritten, which is not the same as 0: option3 reads ON when
    // unwritten and OFF at 0.
    std::optional<int> stored;
    const char* caption;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredSwitchTest : public SettingsSwitchTest,
                         public ::testing::WithParamInterface<SwitchCase> {};

// Each switch reads its value the way the game acts on it, and its colour says the same.
TEST_P(StoredSwitchTest, ShowsTheStateTheGameActsOn) {
    const SwitchCase c = GetParam();
    if (c.stored) settings().SetInt(c.key, *c.stored);
    Open();
    EXPECT_EQ(Caption(c.key), c.caption);
    EXPECT_EQ(Face(c.key), std::string(c.caption) == "ON" ? "on face" : "off face");
    // If both faces were one picture, Face would answer "on face" for either state and could not
    // tell them apart.
    ASSERT_NE(Switch(c.key).onFace, Switch(c.key).offFace);
}

// The two keys follow different rules. For option3 only 1 or no value is ON, so 2 is OFF; for
// option4 the value 2 is OFF, while 0, 1 and no value are ON.
INSTANTIATE_TEST_SUITE_P(
    Switches, StoredSwitchTest,
    ::testing::Values(SwitchCase{"MusicFreshInstall", "option3", std::nullopt, "ON"},
                      SwitchCase{"MusicOn", "option3", 1, "ON"},
                      SwitchCase{"MusicOff", "option3", 0, "OFF"},
                      SwitchCase{"MusicAnyOtherValueIsOff", "option3", 2, "OFF"},
                      SwitchCase{"EnemiesFreshInstall", "option4", std::nullopt, "ON"},
                      SwitchCase{"EnemiesZero", "option4", 0, "ON"},
                      SwitchCase{"EnemiesOne", "option4", 1, "ON"},
                      SwitchCase{"EnemiesMutedAtTwo", "option4", 2, "OFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsSwitchTest, EnemySoundOffStoresTheValueThatMutesTheEnemies) {
    Open();
    ASSERT_EQ(Caption("option4"), "ON");
    Tap("option4");
    // The default of -1 is a value no switch stores here, so a key that was never written cannot
    // pass for a stored one.
    EXPECT_EQ(settings().GetInt(StoredKeys::option4, -1), 2);
    EXPECT_EQ(Caption("option4"), "OFF");
    EXPECT_EQ(Face("option4"), "off face");
    Tap("DoneButton");

    settings().SetInt(StoredKeys::selectedGun, 1);
    settings().SetInt(StoredKeys::selectedLevel, 2);
    engine().LoadScene("Level_2");
    engine().StepFrames(3);
    int enemies = 0;
    for (RollOn* enemy : engine().FindEvery<RollOn>()) {
        auto* source = enemy->Find<lf::SoundSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->volume(), 0) << "an enemy is still heard";
        ++enemies;
    }
    // With no enemy in the level the loop would check nothing and the test would pass without
    // proof.
    EXPECT_GT(enemies, 0);
}

TEST_F(SettingsSwitchTest, EachTapFlipsASwitchAndItsColour) {
    Open();
    for (const char* key : {"option3", "option4"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(Caption(key), "ON");
        Tap(key);
        EXPECT_EQ(Caption(key), "OFF");
        EXPECT_EQ(Face(key), "off face");
        Tap(key);
        EXPECT_EQ(Caption(key), "ON");
        EXPECT_EQ(Face(key), "on face");
    }
    // Switched back on, the two keys hold different numbers, 1 for option3 and 0 for option4,
    // though 1 would read as ON there too.
    EXPECT_EQ(settings().GetInt(StoredKeys::option3, -1), 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::option4, -1), 0);
}

}  // namespace
