/*
 * Plays a burst whose every place, size and colour is worked out from a single age, so no error
 * builds up from frame to frame. The first OnEnabled records the pieces' places as built; each one
 * draws new random angles and velocities and sets the age back to zero. LateFrameStep then
 * advances the age and poses the puffs and the debris from it. The recorded lists match `puffs`
 * and `debris` by index, so those two must be filled before the first enabling and not grow after
 * it.
 */
#include "effects/PuffBurst.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace {
float EaseOut(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}

glm::vec4 ColorAt(const glm::vec4 (&colors)[3], float t) {
    return t < 0.5f ? glm::mix(colors[0], colors[1], t * 2)
                    : glm::mix(colors[1], colors[2], t * 2 - 1);
}

// Any unit vector square to `axis`.
glm::vec3 Across(glm::vec3 axis) {
    // The helper must not lie along the axis, or the cross product vanishes and cannot be
    // normalized. The default axis (0, 1, 0) therefore takes the x axis as its helper.
    glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}
}  // namespace

lf::Random& PuffBurst::LookRandom() {
    // One generator with a fixed seed serves every burst, so bursts differ from each other within
    // a run of the program.
    static lf::Random random(7);
    return random;
}

float PuffBurst::Duration() const {
    float end = debris.empty() ? 0 : debrisLife;
    // A puff with delay 0.3 and life 0.5 ends at 0.8, so debris with a life of 1 would still set
    // the end.
    for (const Puff& p : puffs) end = std::max(end, p.delay + p.life);
    return end;
}

void PuffBurst::OnEnabled() {
    lf::Random& random = LookRandom();
    if (!captured_) {
        // The pieces' places as built are where each run of the burst starts from.
        captured_ = true;
        for (const Puff& p : puffs) {
            lf::Transform* quad = p.quad.Get();
            // A missing quad still adds an empty entry, which keeps the indexes in step with
            // `puffs`.
            renderers_.emplace_back(quad ? quad->object().Find<lf::MeshDrawer>() : nullptr);
            puffFlights_.push_back({quad ? quad->localPosition() : glm::vec3(0), {}, {}, 0});
        }
        for (const auto& piece : debris)
            debrisFlights_.push_back({piece ? piece->localPosition() : glm::vec3(0),
                                      {},
                                      piece ? piece->localScale() : glm::vec3(1),
                                      0});
    }
    for (Flight& f : puffFlights_) f.angle = random.Range(0.0f, 360.0f);
    // The axis must not be zero, as it has no direction to normalize.
    glm::vec3 axis = glm::normalize(debrisAxis);
    glm::vec3 side = Across(axis);
    glm::vec3 up = glm::cross(axis, side);
    for (Flight& f : debrisFlights_) {
        float turn = random.Range(0.0f, 6.2831853f);
        // A cone of 0.8 lets a piece lean up to 0.8 * 90 = 72 degrees away from the axis.
        float tilt = random.Range(0.0f, debrisCone) * 1.5707963f;
        glm::vec3 dir =
            std::cos(tilt) * axis + std::sin(tilt) * (std::cos(turn) * side + std::sin(turn) * up);
        f.velocity = dir * random.Range(debrisSpeed.x, debrisSpeed.y);
    }
    age_ = 0;
    // Puffs still showing from an earlier run go dark first; StepPuffs then lights those without a
    // delay at once.
    for (auto& r : renderers_)
        if (lf::MeshDrawer* renderer = r.Get()) renderer->SetEnabled(false);
    StepPuffs();
}

void PuffBurst::StartStep() {
    Destroy(object(), Duration());
}

void PuffBurst::LateFrameStep() {
    age_ += engine().time().frameTime();
    StepPuffs();
    StepDebris();
}

void PuffBurst::StepPuffs() {
    lf::Camera* camera = lf::Camera::main(engine());
    glm::quat facing = camera ? camera->transform().rotation() : glm::quat(1, 0, 0, 0);
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const Puff& p = puffs[i];
        lf::Transform* quad = p.quad.Get();
        lf::MeshDrawer* renderer = renderers_[i].Get();
        if (!quad || !renderer) continue;
        // With delay 0.2 and life 0.5, an age of 0.45 gives t = 0.5. A negative t means the puff
        // is still waiting.
        float t = (age_ - p.delay) / p.life;
        bool showing = t >= 0 && t < 1;
        if (renderer->enabled() != showing) renderer->SetEnabled(showing);
        if (!showing) continue;
        Flight& f = puffFlights_[i];
        // Halfway through its life a puff has already covered 1 - 0.125 = 0.875 of its drift and
        // growth, while its colour follows the plain t.
        float eased = EaseOut(t);
        quad->SetLocalPosition(f.from + p.drift * eased);
        quad->SetLocalScale(glm::vec3(glm::mix(p.startSize, p.endSize, eased)));
        // Square to the camera's view, turned about the line of sight.
        float angle = glm::radians(f.angle + p.spin * (age_ - p.delay));
        quad->SetRotation(facing * glm::angleAxis(angle, glm::vec3(0, 0, 1)));
        renderer->material().SetColor(ColorAt(p.colors, t));
    }
}

void PuffBurst::StepDebris() {
    float p = std::clamp(age_ / debrisLife, 0.0f, 1.0f);
    // Moving the pieces never turns the burst: its pose is read once.
    glm::quat turn = transform().rotation();
    glm::quat toLocal = glm::inverse(turn);
    // Flights are kept in the burst's local space, so world down is turned into it; debris then
    // falls downwards however the burst is tilted.
    glm::vec3 fall = toLocal * glm::vec3(0, -gravity, 0);
    for (std::size_t i = 0; i < debris.size(); ++i) {
        lf::Transform* piece = debris[i].Get();
        if (!piece) continue;
        const Flight& f = debrisFlights_[i];
        glm::vec3 velocity = f.velocity + fall * age_;
        glm::vec3 at = f.from + f.velocity * age_ + 0.5f * fall * age_ * age_;
        piece->SetLocalPosition(at);
        if (glm::length(velocity) > 0) {
            glm::vec3 from = piece->position();
            piece->LookAlong(from + turn * velocity - from);
        }
        piece->SetLocalScale(f.scale * (1 - p));
    }
}
