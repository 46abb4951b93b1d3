#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Ray.h"

namespace lf {

class Engine;

enum class CameraClear {
    Sky,         // the sky gradient of the render settings
    SolidColor,  // backgroundColor
    DepthOnly,   // keeps what earlier cameras drew, draws in front of it
    Nothing,
};

// A perspective view looking along its transform's +z, with y up and x to the right.
// Screen points are in pixels from the bottom-left corner of the screen; their z is
// the distance in front of the camera along its view axis. Viewport points run 0..1
// over the camera's rect.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Cameras draw from low depth to high; later ones draw over earlier ones.
    float depth = 0;
    // The part of the screen drawn to, as fractions: x, y, width, height.
    glm::vec4 rect{0, 0, 1, 1};
    // A view held back behind a cover lets its parts in a frame at a time, so their first
    // uses do not all fall in one frame. Without the scene the camera only clears its rect.
    // A Sky camera not showing its sky works it out as usual but clears to backgroundColor,
    // so the next frame shows the sky already made.
    bool drawsScene = true;
    bool showsSky = true;

    // x, y, width, height in pixels of the current screen.
    glm::vec4 pixelRect() const;
    float aspect() const;

    // For GL: the view matrix (right-handed, looking down -z) and the projection.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray RayThroughScreen(glm::vec2 screen) const;

    // The first enabled camera on an active object tagged "MainCamera", else the
    // first enabled camera; null when there is none.
    static Camera* main(Engine& engine);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float TanHalfFov() const;
};

}  // namespace lf
