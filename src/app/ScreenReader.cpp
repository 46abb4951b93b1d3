/*
 * Turns the laid-out frame into plain pixel positions and offers searches over them. ReadScreen
 * takes the UI entries in the order they are gathered, drops those that are faded or off the
 * screen, then projects each object tagged "enemy" through the main camera. The searches walk the
 * pieces from the end, so the one drawn in front wins.
 */
#include "app/ScreenReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/OverlayElement.h"
#include "platform/gui/OverlayText.h"
#include "platform/gui/UiGraphic.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "platform/render/Camera.h"

namespace {

// An empty needle matches any text except an empty one.
bool Contains(std::string_view hay, std::string_view needle) {
    auto lower = [](char c) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    return it != hay.end();
}

// A vehicle tipped more than this far from upright is a wreck rolling away.
constexpr float kUprightCos = 0.8f;
// Half a car's height above its wheels' contact, metres.
constexpr float kBodyHeight = 0.7f;

}  // namespace

// Equal length plus a match means the same words apart from case, so "Play" beats "Play again"
// even when the longer label is in front. The pointer leads into `pieces` and lasts only as long
// as that list is unchanged.
const SeenScreen::Piece* SeenScreen::FindText(std::string_view words) const {
    // A label that says just the words wins over a longer one that holds them.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (it->text.size() == words.size() && Contains(it->text, words)) return &*it;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (!it->text.empty() && Contains(it->text, words)) return &*it;
    return nullptr;
}

// Unlike FindText, an exact name gets no preference: the frontmost name holding the words is
// taken.
const SeenScreen::Piece* SeenScreen::FindNamed(std::string_view words) const {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (Contains(it->name, words)) return &*it;
    return nullptr;
}

std::string SeenScreen::Describe() const {
    std::string out = "screen " + scene + ":";
    for (const Piece& p : pieces) {
        if (p.text.empty()) continue;
        std::string line = p.text;
        // A label of several lines is joined into one, which keeps the report at one line per
        // text.
        std::replace(line.begin(), line.end(), '\n', ' ');
        char where[64];
        std::snprintf(where, sizeof where, " @%.0f,%.0f", p.centre().x, p.centre().y);
        out += "\n  '" + line + "'" + where;
    }
    return out;
}

SeenScreen ReadScreen(lf::Engine& engine) {
    SeenScreen seen;
    seen.scene = engine.activeSceneName();
    seen.size = {engine.screen().width, engine.screen().height};
    const glm::vec4 whole{0, 0, seen.size.x, seen.size.y};
    for (const lf::UiSystem::Entry& entry : engine.Get<lf::UiSystem>().Gather()) {
        SeenScreen::Piece piece;
        if (entry.graphic) {
            piece.rect = entry.frame.ScreenRect();
            piece.name = entry.graphic->object().name;
            piece.touchable = entry.graphic->catchesTouches;
            if (auto* text = dynamic_cast<lf::UiText*>(entry.graphic)) piece.text = text->text;
            if (entry.graphic->color.a <= 0.01f) continue;  // faded out: not seen
        } else if (entry.element) {
            // Nothing here sets `touchable` for an overlay element, so it stays false.
            piece.rect = entry.element->ScreenRect(engine.screen());
            piece.name = entry.element->object().name;
            if (auto* text = dynamic_cast<lf::OverlayText*>(entry.element)) piece.text = text->text;
        }
        // Off the screen is not seen.
        if (piece.rect.x >= whole.z || piece.rect.y >= whole.w ||
            piece.rect.x + piece.rect.z <= 0 || piece.rect.y + piece.rect.w <= 0)
            continue;
        seen.pieces.push_back(std::move(piece));
    }
    lf::Camera* camera = lf::Camera::main(engine);
    // Without a main camera the UI is still reported, with no enemies.
    if (!camera) return seen;
    lf::SceneObject* muzzle = engine.Find("AimCamera");
    for (lf::SceneObject* car : engine.FindAllTagged("enemy")) {
        // The eye goes to the car's body, not to the road under it.
        const glm::vec3 body = car->transform().position() + glm::vec3(0, kBodyHeight, 0);
        // The depth has to be tested before x and y, because a point behind the camera can still
        // project to a place inside the screen.
        glm::vec3 p = camera->WorldToScreen(body);
        if (p.z <= 0) continue;  // behind the camera
        if (p.x < 0 || p.y < 0 || p.x >= seen.size.x || p.y >= seen.size.y) continue;
        SeenScreen::Vehicle v;
        v.point = {p.x, p.y};
        v.depth = p.z;
        // The dot product of the two up directions is the cosine of the tilt, and 0.8 is about 37
        // degrees: a car tilted 30 degrees (0.87) still counts as upright, one at 45 (0.71) is a
        // wreck.
        v.wrecked = glm::dot(car->transform().up(), glm::vec3(0, 1, 0)) < kUprightCos;
        // The fallback when there is no muzzle or its point lies behind the camera: barrel and car
        // then coincide, which reads as no aiming error.
        v.barrel = v.point;
        if (muzzle) {
            const lf::Transform& eye = muzzle->transform();
            const float reach = glm::distance(eye.position(), body);
            // The point on the barrel's line as far from the muzzle as the car is. With the gun
            // dead on the car it falls on the body, so barrel equals point. It may lie outside the
            // screen.
            glm::vec3 b = camera->WorldToScreen(eye.position() + eye.forward() * reach);
            if (b.z > 0) v.barrel = {b.x, b.y};
        }
        seen.enemies.push_back(v);
    }
    return seen;
}
