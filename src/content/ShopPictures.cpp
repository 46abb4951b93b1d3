/*
 * Paints shop and map pictures pixel by pixel into RGBA buffers in memory. Most shapes are signed
 * distances in pixels, which Cover turns into a soft-edged alpha and Put blends over what is
 * already there. Since each layer goes on top of the earlier ones, the order of the Put calls
 * decides what hides what. The padlock, guns and map are painted with y up, so Upright has to be
 * their last step. No state is shared between calls; each picture gets its own buffer.
 */
#include "content/ShopPictures.h"

#include <algorithm>
#include <cmath>

namespace ShopPictures {
namespace {
// Starts with every byte zero, so pixels no shape covers stay fully transparent.
std::shared_ptr<lf::Image> Blank(int w, int h) {
    auto img = std::make_shared<lf::Image>();
    img->width = w;
    img->height = h;
    img->rgba.assign(static_cast<std::size_t>(w * h * 4), 0);
    return img;
}

// Blends a colour over the pixel. The stored colour comes out already multiplied by its alpha:
// white at alpha 0.5 on an empty pixel leaves 127 in all four bytes. Points outside the image are
// dropped, which lets the road in MapSheet run up to the border.
void Put(lf::Image& img, int x, int y, glm::vec4 c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::uint8_t* p = &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)];
    float a = std::clamp(c.a, 0.0f, 1.0f), keep = 1 - a;
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<std::uint8_t>(std::clamp(c[i] * 255 * a + p[i] * keep, 0.0f, 255.0f));
    p[3] = static_cast<std::uint8_t>(std::clamp(a * 255 + p[3] * keep, 0.0f, 255.0f));
}

// Pictures are painted with y up; image rows run from the top.
Picture Upright(std::shared_ptr<lf::Image> img) {
    std::size_t row = static_cast<std::size_t>(img->width) * 4;
    // Swaps rows in place from both ends towards the middle, so stopping at half the height
    // matters: going on would swap them back. With an odd height the middle row stays put.
    for (int y = 0; y < img->height / 2; ++y)
        std::swap_ranges(
            img->rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
            img->rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
            img->rgba.begin() +
                static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(img->height - 1 - y)));
    return img;
}

// Coverage of a point by a shape given as a signed distance in pixels (inside < 0).
float Cover(float distance) {
    // The edge fades over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Outside the box the first term is the straight distance to the nearest edge or corner; inside,
// the second gives minus the depth to the nearest side. Subtracting a number from the result grows
// the box by that much and rounds its corners.
float BoxDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    glm::vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

Picture Star(float degrees, int points, float inner, glm::vec3 rgb, float size) {
    // Fine enough to stay smooth when the map pops the pointer in at six times its size.
    constexpr int n = 320;
    auto img = Blank(n, n);
    float turn = glm::radians(degrees);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres mapped to -1..1 across the image.
            glm::vec2 p{(x + 0.5f) / n * 2 - 1, (y + 0.5f) / n * 2 - 1};
            float r = glm::length(p) / size;
            float a = std::atan2(p.y, p.x) - turn;
            float spoke = std::abs(std::cos(a * static_cast<float>(points) / 2));
            // The outline's radius at this angle, in units of size. With 4 points and inner 0.35
            // it is 1 at 0 degrees from a spoke and 0.35 at 45; the sixth power keeps the spokes
            // thin.
            float edge = inner + (1 - inner) * std::pow(spoke, 6.0f);
            // Distance to the outline across it, not just along the radius: a spoke's sides
            // run nearly radially and would otherwise come out in steps.
            const float k = static_cast<float>(points) / 2;
            float slope = (1 - inner) * 6 * std::pow(spoke, 5.0f) * k * std::abs(std::sin(a * k));
            float across =
                std::sqrt(1 + (slope / std::max(r, 1e-3f)) * (slope / std::max(r, 1e-3f)));
            // Dividing by size earlier put r in star units, so size * n / 2 brings the distance
            // back to the pixels Cover expects.
            float d = (r - edge) / across * size * n / 2;
            float shade = 0.75f + 0.25f * std::cos(a * static_cast<float>(points) / 2);
            Put(*img, x, y, {rgb * shade, Cover(d)});
            // The dark rim just inside the outline, its inner edge as soft as the outer one.
            float rim = Cover(d) * Cover((edge - 0.08f - r) * n / 2);
            if (rim > 0) Put(*img, x, y, {0.2f, 0.1f, 0.0f, 0.5f * rim});
        }
    return img;
}
}  // namespace

Picture Disc(glm::vec3 rgb, float ring) {
    constexpr int n = 96;
    auto img = Blank(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            glm::vec2 p{(x + 0.5f) / n * 2 - 1, (y + 0.5f) / n * 2 - 1};
            float r = glm::length(p);
            // Ending at 0.96 leaves about two pixels of margin for the soft edge. The ring is
            // measured from 1, so a ring of 0.12 shows as a band from 0.88 to 0.96.
            float d = (r - 0.96f) * n / 2;
            glm::vec3 c = r > 1 - ring ? rgb * 0.45f : rgb * (1.0f - 0.25f * p.y * -1 * 0.5f);
            if (r < 0.5f && p.y > 0.1f) c = glm::mix(c, glm::vec3(1), 0.2f);
            Put(*img, x, y, {c, Cover(d)});
        }
    return img;
}

Picture Padlock() {
    constexpr int n = 96;
    auto img = Blank(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            glm::vec2 p{x + 0.5f, y + 0.5f};
            // The 4 added all round makes the body span 14 to 82 across and 4 to 60 up.
            float body = BoxDistance(p, {48, 32}, {30, 24}) - 4;
            // A ring of radius 18 and 12 pixels thick. Taking the larger distance below 52 cuts it
            // off there, and the body, painted later and reaching up to 60, hides the cut.
            float shackle = std::abs(glm::length(p - glm::vec2(48, 58)) - 18) - 6;
            if (p.y < 52) shackle = std::max(shackle, 52 - p.y);
            float keyhole =
                std::min(glm::length(p - glm::vec2(48, 38)) - 6, BoxDistance(p, {48, 26}, {3, 9}));
            Put(*img, x, y, {0.55f, 0.58f, 0.62f, Cover(shackle)});
            glm::vec3 gold =
                glm::mix(glm::vec3(0.85f, 0.6f, 0.1f), glm::vec3(1.0f, 0.85f, 0.3f), p.y / 60);
            Put(*img, x, y, {gold, Cover(body)});
            // Multiplying by the body's coverage keeps the keyhole from painting outside the body.
            Put(*img, x, y, {0.2f, 0.12f, 0.02f, Cover(keyhole) * Cover(body)});
        }
    return Upright(img);
}

Picture GunSilhouette(int gun) {
    // Per gun: body length, body height, barrel length, barrel thickness, stock, magazine.
    struct Shape {
        float body, height, barrel, thick, stock, magazine;
    };
    static constexpr Shape kShapes[7] = {{60, 22, 40, 7, 0, 26},  {80, 18, 80, 5, 40, 14},
                                         {70, 22, 64, 10, 36, 0}, {60, 26, 30, 7, 20, 34},
                                         {70, 30, 70, 14, 0, 20}, {90, 30, 90, 14, 0, 0},
                                         {80, 40, 60, 24, 0, 0}};
    // Guns count from 1; numbers out of range take the first or last shape.
    const Shape& s = kShapes[std::clamp(gun, 1, 7) - 1];
    constexpr int w = 256, h = 128;
    auto img = Blank(w, h);
    float total = s.stock + s.body + s.barrel;
    // Centres stock, body and barrel together: gun 2 is 40 + 80 + 80 = 200 wide, so it starts at
    // 28.
    float x0 = (w - total) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec2 p{x + 0.5f, y + 0.5f};
            float cy = 70;
            // The smallest distance joins the parts into one shape, so overlaps leave no seams
            // when it is painted once at the end.
            float d =
                BoxDistance(p, {x0 + s.stock + s.body / 2, cy}, {s.body / 2, s.height / 2}) - 2;
            d = std::min(d,
                         BoxDistance(p, {x0 + s.stock + s.body + s.barrel / 2, cy + s.height / 4},
                                     {s.barrel / 2, s.thick / 2}));
            // A stock of zero length must be skipped, as the 2 taken off its distance would still
            // draw a thin strip.
            if (s.stock > 0)
                d = std::min(
                    d, BoxDistance(p, {x0 + s.stock / 2, cy - 4}, {s.stock / 2, s.height / 2 - 2}) -
                           2);
            if (s.magazine > 0)
                d = std::min(
                    d, BoxDistance(
                           p, {x0 + s.stock + s.body * 0.55f, cy - s.height / 2 - s.magazine / 2},
                           {6, s.magazine / 2}));
            // The grip, which each gun has, reaches slightly into the body so the two join.
            d = std::min(
                d, BoxDistance(p, {x0 + s.stock + s.body * 0.2f, cy - s.height / 2 - 10}, {6, 12}));
            Put(*img, x, y, {1, 1, 1, Cover(d)});
        }
    return Upright(img);
}

Picture Pointer(float degrees) {
    return Star(degrees, 4, 0.35f, {1.0f, 0.62f, 0.1f}, 0.98f);
}

// Same canvas and angle convention as Pointer, at about half the size, so the two line up when
// drawn over each other at the same angle.
Picture PointerCore(float degrees) {
    return Star(degrees, 4, 0.25f, {1.0f, 0.95f, 0.7f}, 0.5f);
}

// Path points are fractions of the sheet, 0 to 1, with y up. Fewer than two points give a sheet
// without a road.
Picture MapSheet(int width, int height, const std::vector<glm::vec2>& path) {
    auto img = Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
            float hills =
                std::sin(u * 23 + std::sin(v * 7) * 2) * 0.5f + std::sin(v * 17 + u * 5) * 0.5f;
            glm::vec3 grass = glm::mix(glm::vec3(0.24f, 0.42f, 0.2f), glm::vec3(0.4f, 0.56f, 0.26f),
                                       hills * 0.5f + 0.5f);
            glm::vec3 sand{0.78f, 0.68f, 0.46f};
            // Sand starts to blend in around u = 0.55 and is full by 0.8; the sine shifts that
            // border by up to 0.075 either way so it waves.
            float desert = std::clamp((u - 0.55f) * 4 + std::sin(v * 9) * 0.3f, 0.0f, 1.0f);
            glm::vec3 c = glm::mix(grass, sand, desert);
            if (std::abs(hills) < 0.03f) c *= 0.85f;  // contour lines
            Put(*img, x, y, {c, 1});
        }
    // The road between the markers: a dark band with a dashed centre line.
    float along = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        glm::vec2 a = path[i] * glm::vec2(width, height),
                  b = path[i + 1] * glm::vec2(width, height);
        float len = glm::length(b - a);
        // Steps one pixel at a time, stamping a disc of radius 7 at each. Two equal points give a
        // length of 0, so the loop never runs and t / len cannot divide by zero.
        for (float t = 0; t < len; t += 1) {
            glm::vec2 p = a + (b - a) * (t / len);
            for (int dy = -7; dy <= 7; ++dy)
                for (int dx = -7; dx <= 7; ++dx) {
                    float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    if (r > 7) continue;
                    bool dash = r < 1.5f && std::fmod(along + t, 24.0f) < 12;
                    Put(*img, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy,
                        dash ? glm::vec4(1, 0.9f, 0.5f, 1)
                             : glm::vec4(0.25f, 0.22f, 0.2f, r > 6 ? 0.5f : 1));
                }
        }
        along += len;
    }
    return Upright(img);
}
}  // namespace ShopPictures
