#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/Palette.h"
#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"

namespace UiKit {

namespace {

constexpr glm::vec2 kDesignSize{1280, 720};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Signed distance from a pixel centre to the rounded rectangle's outline (inside < 0).
float RoundedDistance(float x, float y, float w, float h, float r) {
    float qx = std::abs(x - w / 2) - (w / 2 - r);
    float qy = std::abs(y - h / 2) - (h / 2 - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Picture RoundPicture(int size,
                     const std::function<glm::vec4(float dx, float dy, float r)>& colour) {
    auto img = std::make_shared<lf::Image>();
    img->width = img->height = size;
    img->rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const float n = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            glm::vec4 c = glm::clamp(colour(dx, dy, std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
            std::uint8_t* p = &img->rgba[static_cast<std::size_t>((y * size + x) * 4)];
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(c[k] * 255);
        }
    return img;
}

Picture DialRing() {
    static const Picture ring = RoundPicture(128, [](float, float, float r) {
        // Soft edges a pixel wide on both sides of the band 0.86..0.99.
        return glm::vec4(1, 1, 1, std::min(r - 0.86f, 0.99f - r) * 64);
    });
    return ring;
}

Picture RoundedRect(int w, int h, int radius, glm::vec4 top, glm::vec4 bottom, glm::vec4 edge,
                    int edgeWidth) {
    // Every scene builds the overlay again; the pictures are made once.
    using Key = std::tuple<int, int, int, float, float, float, float, float, float, float, float,
                           float, float, float, float, int>;
    static std::map<Key, Picture> made;
    Key key{w,        h,        radius,   top.r,  top.g,  top.b,  top.a,  bottom.r,
            bottom.g, bottom.b, bottom.a, edge.r, edge.g, edge.b, edge.a, edgeWidth};
    if (auto found = made.find(key); found != made.end()) return found->second;
    auto img = std::make_shared<lf::Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<std::size_t>(w * h * 4));
    auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Deep enough inside, a pixel is wholly covered and clear of the edge: it takes its row's
    // colour as it stands, worked out once per row (large cards are mostly inside).
    const float inside = -std::max(0.5f, static_cast<float>(edgeWidth) + 0.5f);
    for (int y = 0; y < h; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        // Image rows run from the top of the picture.
        const glm::vec4 row = glm::mix(top, bottom, py / fh);
        const std::uint8_t rowBytes[4] = {Byte(row.r), Byte(row.g), Byte(row.b), Byte(row.a)};
        std::uint8_t* line = &img->rgba[static_cast<std::size_t>(y) * w * 4];
        // Along a row the distance grows with the offset from the middle, and pixels the same
        // offset either side get the same bits: the row is worked out from its ends inwards,
        // each pixel written on both sides, until the first one deep inside, and the stretch
        // between is the row's colour.
        for (int x = 0, mirror = w - 1; x <= mirror; ++x, --mirror) {
            float px = static_cast<float>(x) + 0.5f;
            float d = RoundedDistance(px, py, fw, fh, static_cast<float>(radius));
            if (d <= inside) {
                for (int i = x; i <= mirror; ++i) std::copy(rowBytes, rowBytes + 4, line + i * 4);
                break;
            }
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            glm::vec4 c = row;
            float edgeMix = std::clamp(d + static_cast<float>(edgeWidth) + 0.5f, 0.0f, 1.0f);
            if (edgeWidth > 0) c = glm::mix(c, edge, edgeMix);
            const std::uint8_t bytes[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * coverage)};
            std::copy(bytes, bytes + 4, line + x * 4);
            std::copy(bytes, bytes + 4, line + mirror * 4);
        }
    }
    made[key] = img;
    return img;
}

Picture ButtonFace(glm::vec3 colour, bool pressed, glm::vec2 size) {
    glm::vec3 lit = glm::min(colour * 1.25f + 0.06f, glm::vec3(1));
    glm::vec3 deep = colour * 0.72f;
    if (pressed) {
        lit = colour * 0.7f;
        deep = colour * 0.55f;
    }
    int radius = static_cast<int>(std::min(size.y * 0.32f, 30.0f));
    return RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius, {lit, 1},
                       {deep, 1}, {glm::vec3(1), pressed ? 0.35f : 0.75f}, 3);
}

lf::Canvas& ScreenCanvas(lf::SceneObject& o) {
    auto& canvas = o.Add<lf::Canvas>();
    canvas.ScaleWithScreenSize(kDesignSize, 0.5f);
    canvas.minimumSize = kDesignSize;
    return canvas;
}

lf::SceneObject& Element(lf::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 at, glm::vec2 size) {
    lf::SceneObject& o = parent.engine().CreateObject(name, &parent.transform());
    auto& rect = o.Add<lf::LayoutRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchorOffset = at;
    rect.sizeOffset = size;
    return o;
}

lf::SceneObject& Fill(lf::SceneObject& parent, const std::string& name) {
    lf::SceneObject& o = Element(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    o.Find<lf::LayoutRect>()->Stretch();
    return o;
}

lf::UiText& Label(lf::SceneObject& parent, const std::string& name, const std::string& text,
                  int size, glm::vec2 at, glm::vec2 box, glm::vec4 colour, lf::TextAnchor align) {
    lf::SceneObject& o = Element(parent, name, {0.5f, 0.5f}, at, box);
    auto& t = o.Add<lf::UiText>();
    t.text = text;
    t.fontSize = size;
    t.fontStyle = lf::FontStyle::Bold;
    t.alignment = align;
    t.color = colour;
    t.catchesTouches = false;
    return t;
}

lf::SceneObject& Dim(lf::SceneObject& parent, const std::string& name) {
    lf::SceneObject& o = Fill(parent, name);
    // Oversized so that no screen shape shows an edge.
    o.Find<lf::LayoutRect>()->Stretch(-400);
    o.Add<lf::UiImage>().color = Palette::uiDim;
    return o;
}

lf::SceneObject& Card(lf::SceneObject& parent, const std::string& name, glm::vec2 at,
                      glm::vec2 size, const std::string& title) {
    lf::SceneObject& card = Element(parent, name, {0.5f, 0.5f}, at, size);
    auto& face = card.Add<lf::UiRawImage>();
    face.texture =
        RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 28, Palette::uiPanelTop,
                    Palette::uiPanelBottom, Palette::uiPanelEdge, 3);
    lf::SceneObject& band = Element(card, "TitleBand", {0.5f, 1}, {0, -76}, {size.x - 60, 4});
    band.Add<lf::UiImage>().color = {Palette::uiPrimary, 0.55f};
    band.Find<lf::UiImage>()->catchesTouches = false;
    Label(card, "Title", title, 44, {0, size.y / 2 - 40}, {size.x - 40, 60}, Palette::uiTitle);
    return card;
}

lf::SceneObject& Button(lf::SceneObject& parent, const std::string& name, const std::string& label,
                        glm::vec2 at, glm::vec2 size, glm::vec3 colour, glm::vec2 anchor) {
    lf::SceneObject& b = Element(parent, name, anchor, at, size);
    b.Add<lf::UiRawImage>().texture = ButtonFace(colour, false, size);
    int font = static_cast<int>(std::min(size.y * 0.42f, 40.0f));
    // A long caption on a narrow face gets a smaller font, never the face's whole width:
    // it keeps a margin each side, on one line.
    lf::UiText& caption =
        Label(b, "Label", label, font, {0, 0}, {size.x - 32, size.y * 0.62f}, Palette::uiText);
    caption.bestFit = true;
    caption.bestFitMinSize = 12;
    return b;
}

}  // namespace UiKit
