#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/ImageIO.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

struct SkyRgb {
    int r, g, b;
};

SkyRgb PixelAt(const lf::Image& image, int x, int yFromTop) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The top-left corner of the main menu, above its title band, where the sky shows.
// `script` is an input script run first; by `frames` the menu is on screen and its opening
// fade from black is over.
std::optional<SkyRgb> MenuSky(const std::string& scene, const std::string& script, int frames) {
    lf::test::ScratchDir dir;
    std::string input;
    if (!script.empty()) {
        lf::test::WriteBytes(dir / "input.json", script);
        input = " --input " + (dir / "input.json").string();
    }
    auto run =
        RunLanefire("--headless --scene " + scene + " --frames " + std::to_string(frames) + input +
                    " --data-dir " + dir.path().string() + " --dump " + (dir / "d.json").string() +
                    " --screenshot " + (dir / "shot.png").string());
    if (run.status != 0 && run.output.find("cannot draw") != std::string::npos) return {};
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "d.json")["scene"], "FirstScene");
    auto shot = lf::LoadImageFile((dir / "shot.png").string());
    if (!shot) {
        ADD_FAILURE() << shot.error().message;
        return SkyRgb{0, 0, 0};
    }
    return PixelAt(**shot, 20, 12);
}

// The gun shop's dark showroom is the shop's own: back on the main menu the sky is blue,
// the same as on a menu that never saw the shop.
TEST(SceneLookTest, TheMenuSkyStaysBlueAfterTheGunShop) {
    auto fresh = MenuSky("FirstScene", "", 200);
    if (!fresh) GTEST_SKIP() << "no OpenGL here";
    EXPECT_GT(fresh->b, fresh->r + 40) << "a fresh menu's sky";
    // MENU on the gun shop's bottom bar (1280x720, origin bottom-left).
    auto after = MenuSky("GunSelection",
                         R"({"frames": [{"frame": 30, "touches": [{"id": 0, "x": 390, "y": 44}]},
                                        {"frame": 33}]})",
                         300);
    ASSERT_TRUE(after);
    EXPECT_GT(after->b, after->r + 40)
        << "sky after the shop: " << after->r << "," << after->g << "," << after->b;
    EXPECT_NEAR(after->r, fresh->r, 6);
    EXPECT_NEAR(after->g, fresh->g, 6);
    EXPECT_NEAR(after->b, fresh->b, 6);
}

}  // namespace
