#include "scenes/ControlPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/Palette.h"

namespace ControlPictures {

namespace {

constexpr int kSize = 220;

// A picture whose pixel at (x, y), y up, both in 0..1, is `shade`'s colour, drawn over a
// rounded dark plate.
UiKit::Picture Draw(const std::function<glm::vec4(float, float)>& shade) {
    auto plate = UiKit::RoundedRect(kSize, kSize, 28, {0.2f, 0.24f, 0.33f, 1},
                                    {0.1f, 0.12f, 0.18f, 1}, {1, 1, 1, 0.3f}, 2);
    auto img = std::make_shared<lf::Image>(*plate);
    img->id = lf::Image::NextId();  // a picture of its own, not the plate's
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            float x = (static_cast<float>(col) + 0.5f) / kSize;
            float y = 1 - (static_cast<float>(row) + 0.5f) / kSize;
            glm::vec4 c = shade(x, y);
            if (c.a <= 0) continue;
            std::uint8_t* p = &img->rgba[static_cast<std::size_t>((row * kSize + col) * 4)];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(std::clamp(
                    (static_cast<float>(p[k]) / 255 * (1 - c.a) + c[k] * c.a) * 255, 0.0f, 255.0f));
        }
    return img;
}

float Disc(float x, float y, float cx, float cy, float r) {
    float d = std::hypot(x - cx, y - cy) - r;
    return std::clamp(0.5f - d * kSize, 0.0f, 1.0f);
}

float Box(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 ? 1.0f : 0.0f;
}

// A fingertip: a round pad over a rounded finger pointing down to (cx, cy).
float Finger(float x, float y, float cx, float cy) {
    return std::max(Disc(x, y, cx, cy, 0.09f), Box(x, y, cx - 0.09f, cy, cx + 0.09f, cy + 0.32f));
}

}  // namespace

UiKit::Picture DragToAim() {
    return Draw([](float x, float y) -> glm::vec4 {
        glm::vec4 out{0};
        // Arrows left and right of the finger, and the dotted path it drags along.
        bool arrow = (std::abs(y - 0.3f) < 0.025f && x > 0.14f && x < 0.86f) ||
                     (x < 0.24f && std::abs(y - 0.3f) < (0.24f - x) * 0.9f && x > 0.12f) ||
                     (x > 0.76f && std::abs(y - 0.3f) < (x - 0.76f) * 0.9f && x < 0.88f);
        if (arrow) out = {Palette::uiPrimary, 1};
        float f = Finger(x, y, 0.5f, 0.44f);
        if (f > 0)
            out = {glm::mix(glm::vec3(out), glm::vec3(0.96f, 0.82f, 0.68f), f), std::max(out.a, f)};
        // The gun's sight in the top corner.
        float ring = std::abs(std::hypot(x - 0.78f, y - 0.8f) - 0.1f);
        if (ring < 0.015f) out = {1, 1, 1, 1};
        return out;
    });
}

UiKit::Picture HoldToFire() {
    return Draw([](float x, float y) -> glm::vec4 {
        glm::vec4 out{0};
        float button = Disc(x, y, 0.5f, 0.42f, 0.3f);
        if (button > 0) out = {Palette::kerbRed, button};
        float ring = std::abs(std::hypot(x - 0.5f, y - 0.42f) - 0.13f);
        if (ring < 0.014f) out = {1, 1, 1, 1};
        // Short bursts over the button.
        for (float bx : {0.3f, 0.5f, 0.7f})
            if (Box(x, y, bx - 0.015f, 0.8f, bx + 0.015f, 0.92f) > 0) out = {Palette::uiTitle};
        float f = Finger(x, y, 0.62f, 0.36f);
        if (f > 0)
            out = {glm::mix(glm::vec3(out), glm::vec3(0.96f, 0.82f, 0.68f), f), std::max(out.a, f)};
        return out;
    });
}

UiKit::Picture SurviveTheWave() {
    return Draw([](float x, float y) -> glm::vec4 {
        glm::vec4 out{0};
        if (Box(x, y, 0.16f, 0.06f, 0.84f, 0.94f) > 0) out = {Palette::asphalt, 1};
        for (float lane : {0.33f, 0.5f, 0.67f})
            if (std::abs(x - lane) < 0.01f && std::fmod(y * 8, 1.0f) < 0.5f)
                out = {Palette::laneWhite, 1};
        // Enemy cars coming up behind the player's pickup.
        struct Car {
            float cx, cy;
            glm::vec3 paint;
        };
        for (const Car& car :
             {Car{0.25f, 0.22f, Palette::enemyPaints[0]}, Car{0.58f, 0.3f, Palette::enemyPaints[1]},
              Car{0.75f, 0.15f, Palette::enemyPaints[4]}, Car{0.42f, 0.72f, Palette::playerPaint}})
            if (Box(x, y, car.cx - 0.05f, car.cy - 0.09f, car.cx + 0.05f, car.cy + 0.09f) > 0)
                out = {car.paint, 1};
        return out;
    });
}

UiKit::Picture CoinStack(int pack) {
    const int columns = std::clamp(pack, 1, 4);
    return Draw([columns](float x, float y) -> glm::vec4 {
        // Columns of coins side by side, each a stack of flat discs seen from the front.
        const float width = 0.8f / static_cast<float>(columns);
        for (int c = 0; c < columns; ++c) {
            const float cx = 0.1f + width * (static_cast<float>(c) + 0.5f);
            const int coins = std::min(8, 2 + columns + (c % 2));
            for (int k = coins - 1; k >= 0; --k) {
                const float cy = 0.2f + 0.085f * static_cast<float>(k);
                const float rx = std::min(width * 0.45f, 0.16f), ry = 0.05f;
                const float d = std::pow((x - cx) / rx, 2.0f) + std::pow((y - cy) / ry, 2.0f);
                if (d > 1) continue;
                const bool rim = d > 0.6f;
                return rim ? glm::vec4(Palette::uiCoinRim, 1) : glm::vec4(Palette::uiCoin, 1);
            }
        }
        return glm::vec4(0);
    });
}

}  // namespace ControlPictures
