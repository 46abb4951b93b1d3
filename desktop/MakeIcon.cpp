// Draws the game's icon: a road running away under a night sky, its lane marks, and the
// gun's orange sight over it. Usage: make-icon OUTPUT.png [SIZE]
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Colour {
    float r, g, b, a;
};

Colour Over(Colour top, Colour under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// The picture at one point of the unit square (0,0 top-left).
Colour Sample(float x, float y) {
    Colour c{0, 0, 0, 0};
    // A rounded square of dusk sky.
    float dx = std::max(std::abs(x - 0.5f) - 0.36f, 0.0f);
    float dy = std::max(std::abs(y - 0.5f) - 0.36f, 0.0f);
    if (std::hypot(dx, dy) > 0.1f) return c;
    c = {0.10f + 0.25f * y, 0.12f + 0.10f * y, 0.28f - 0.08f * y, 1};
    // The road: a wedge from the horizon (y 0.42) to the bottom edge.
    if (y > 0.42f) {
        float t = (y - 0.42f) / 0.58f;
        float half = 0.04f + 0.50f * t;
        float u = (x - 0.5f) / half;  // -1..1 across the road
        if (std::abs(u) < 1) {
            c = {0.22f, 0.23f, 0.26f, 1};
            // Four lanes: marks between them, dashed the nearer they come.
            for (float mark : {-0.5f, 0.0f, 0.5f})
                if (std::abs(u - mark) < 0.035f && std::fmod(t * 9.0f, 1.0f) < 0.55f)
                    c = {0.95f, 0.93f, 0.80f, 1};
            if (std::abs(u) > 0.93f) c = {0.85f, 0.25f, 0.20f, 1};
        } else {
            c = {0.12f, 0.30f + 0.10f * t, 0.14f, 1};
        }
    }
    // The sight: a ring with four ticks and a dot, in the game's orange.
    Colour sight{1.0f, 0.58f, 0.10f, 1};
    float r = std::hypot(x - 0.5f, y - 0.46f);
    bool ring = std::abs(r - 0.20f) < 0.022f;
    bool dot = r < 0.028f;
    bool tick = (std::abs(x - 0.5f) < 0.016f && std::abs(std::abs(y - 0.46f) - 0.20f) < 0.08f) ||
                (std::abs(y - 0.46f) < 0.016f && std::abs(std::abs(x - 0.5f) - 0.20f) < 0.08f);
    if (ring || dot || tick) c = Over(sight, c);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-icon OUTPUT.png [SIZE]\n");
        return 2;
    }
    int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make-icon: SIZE must be 16 to 1024\n");
        return 2;
    }
    // Four by four samples a pixel keep the edges smooth.
    constexpr int kSub = 4;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    Colour c =
                        Sample((px + (sx + 0.5f) / kSub) / size, (py + (sy + 0.5f) / kSub) / size);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            unsigned char* p = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            };
            p[0] = byte(a > 0 ? r / a : 0);
            p[1] = byte(a > 0 ? g / a : 0);
            p[2] = byte(a > 0 ? b / a : 0);
            p[3] = byte(a / (kSub * kSub));
        }
    if (!stbi_write_png(argv[1], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
