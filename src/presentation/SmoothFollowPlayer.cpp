/*
 * Yaw and height ease towards the target by rate times frame time, while the horizontal distance
 * is set exactly.
 */
#include "presentation/SmoothFollowPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "presentation/CameraAngles.h"
#include "state/GameStatics.h"

void SmoothFollowPlayer::LateFrameStep() {
    lf::SceneObject* followed = target.Get();
    if (!followed) return;
    const float dt = engine().time().frameTime();
    const lf::Transform& t = followed->transform();
    lf::Transform& self = transform();
    const float yaw =
        CameraAngles::EaseAngle(self.eulerAngles().y, t.eulerAngles().y, rotationDamping * dt);
    // The clamp stops a long frame from overshooting. At damping 2 and a 0.02 s frame, 4% of the
    // gap closes.
    const float y = self.position().y + (t.position().y + height - self.position().y) *
                                            glm::clamp(heightDamping * dt, 0.0f, 1.0f);
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    glm::vec3 placed = t.position() - turn * glm::vec3(0, 0, 1) * distance;
    // The eased height replaces the target's own, so only x and z follow at once.
    placed.y = y;
    self.SetPosition(placed);
    self.LookAt(t.position());
}

namespace {
[[maybe_unused]] const bool kSmoothFollowPlayerListed = GameStatics::Register(
    SharedFields("SmoothFollowPlayer").Add(SHARED(SmoothFollowPlayer, target)));
}  // namespace
