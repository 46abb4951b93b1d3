/*
 * Converts points and rays between world, viewport and screen, builds the matrices for GL, and
 * finds the main camera. The screen conversions only map pixels to the camera's rect and leave the
 * rest to the viewport ones, which work in the camera's own axes rather than through the matrices.
 * In both directions z stays the distance along the view axis. A camera is in the renderer's list,
 * which main searches, from OnEnabled until OnDisabled.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lf {

glm::vec4 Camera::pixelRect() const {
    const Screen& s = engine().screen();
    auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::aspect() const {
    glm::vec4 r = pixelRect();
    // A rect without height gives 1 instead of dividing by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

float Camera::TanHalfFov() const {
    return std::tan(glm::radians(fieldOfView) * 0.5f);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The world is left-handed with +z ahead; GL looks down -z. Flipping z after the
    // inverse camera transform turns one into the other.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), transform().position()) *
                              glm::mat4_cast(transform().rotation());
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 q = glm::inverse(transform().rotation()) * (world - transform().position());
    // Keeps the divisor at least 1e-7 from zero, on the same side of the camera; the z returned is
    // still the true one.
    float z = std::abs(q.z) < 1e-7f ? (q.z < 0 ? -1e-7f : 1e-7f) : q.z;
    float t = TanHalfFov();
    // With a 90 degree field of view and an aspect of 2, a point 10 ahead and 10 to the right
    // gives x = 10 / (10 * 1 * 2) = 0.5, which is 0.75 in the viewport.
    glm::vec2 ndc(q.x / (z * t * aspect()), q.y / (z * t));
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, q.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    float t = TanHalfFov();
    // The offset grows with v.z, so at a distance of 0 every viewport point lands on the camera
    // itself.
    glm::vec3 q((v.x * 2 - 1) * v.z * t * aspect(), (v.y * 2 - 1) * v.z * t, v.z);
    return transform().position() + transform().rotation() * q;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 s) const {
    glm::vec4 r = pixelRect();
    glm::vec2 v((s.x - r.x) / (r.z > 0 ? r.z : 1), (s.y - r.y) / (r.w > 0 ? r.w : 1));
    return ViewportToWorldPoint({v, s.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    glm::vec3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
    // The direction comes from the origin's offset from the camera, so nearClipPlane must not be
    // 0.
    return {origin, glm::normalize(origin - transform().position())};
}

Ray Camera::RayThroughScreen(glm::vec2 screen) const {
    glm::vec3 origin = ScreenToWorld({screen, nearClipPlane});
    return {origin, glm::normalize(origin - transform().position())};
}

Camera* Camera::main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.Get<Renderer>().renderList().cameras()) {
        if (!c->enabled() || c->object().destroyPending()) continue;
        if (c->object().HasTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnabled() {
    engine().Get<Renderer>().renderList().Add(*this);
}

void Camera::OnDisabled() {
    engine().Get<Renderer>().renderList().Remove(*this);
}

}  // namespace lf
