/*
 * Runs a level for 120 frames and reads the shared fields of the game's classes back from the JSON
 * dump. A table of class, field and expected value covers those with a known value at that frame;
 * a few others are checked just for being there. The fixed seed and input script keep the expected
 * values the same from run to run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

// The dump shows every class's shared fields, by the names the game's scripts use; these
// are the classes it once left out.
TEST(RunDumpTest, ALevelsDumpShowsEveryClassesSharedFields) {
    lf::test::ScratchDir dir;
    const auto script =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "hold-fire.json";
    auto r = RunLanefire("--headless --seed 7 --scene Level_3 --frames 120 --data-dir " +
                         dir.path().string() + " --input " + script.string() + " --dump " +
                         (dir / "d.json").string());
    ASSERT_EQ(r.status, 0) << r.output;
    auto statics = ReadJson(dir / "d.json")["statics"];
    struct Case {
        const char* owner;
        const char* field;
        // A JSON value lets one table mix strings, numbers, booleans and null, and compares by
        // JSON type as well as content.
        nlohmann::json value;
    };
    for (const Case& c : {
             Case{"MusicPlayingScipt", "targetMusicFlag", "game"},
             Case{"MusicPlayingScipt", "delegateObj", "MusicPlayer"},
             Case{"MusicPlayingScript", "playLowAmmoalertSound", 0},
             Case{"GunSelection", "delegateObj", nullptr},
             Case{"AkBarUpdater", "delegateObj", "Fill"},
             Case{"FireBullets", "delegateObj", "FireButton"},
             Case{"ButtonListener", "isSomeoneSelected", 0},
             Case{"ButtonListenerCS", "globalHeldStatus", 0},
             Case{"MuzzleFlashAnimate", "delegateObj", "MuzzleFlash"},
             Case{"REloadButton", "flag", false},
             Case{"PlayerGun", "maximumBullets", 999},
             Case{"LocalBillingManager", "isCreated", true},
         }) {
        // Subscripting a missing key of a non-const JSON object adds a null there. Without this
        // check the GunSelection row, which expects null, would pass even if the whole class were
        // left out.
        ASSERT_TRUE(statics.contains(c.owner)) << c.owner;
        EXPECT_EQ(statics[c.owner][c.field], c.value) << c.owner << "." << c.field;
    }
    EXPECT_TRUE(statics["GunSelection"].contains("selectedGunNum"));
    EXPECT_TRUE(statics["RollOn"].contains("road1") && statics["RollOn"].contains("road2"));
    EXPECT_TRUE(statics["level"].contains("opponents")) << "the wave's view stays beside them";
}

}  // namespace
