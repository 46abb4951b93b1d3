/*
 * Each late frame clamps the shared zCor, finds a goal on a circle and eases towards it. Only the
 * look direction uses the target's position; the goal's y and z count from the world origin.
 */
#include "presentation/SmoothFollowCopy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "play/GamePlay.h"
#include "state/GameStatics.h"

glm::vec3 SmoothFollowCopy::Goal() const {
    const float radius = static_cast<float>(distance);
    // At distance 13 and zCor 10 the height is sqrt(169 - 100), about 8.3.
    const float height = std::sqrt(std::max(0.0f, radius * radius - zCor * zCor));
    return {transform().position().x, height, -zCor};
}

float SmoothFollowCopy::ClampedToArc(float along) const {
    return std::clamp(along, 0.5f, 0.98f * static_cast<float>(distance));
}

void SmoothFollowCopy::MoveAlongArc(float change) {
    zCor = ClampedToArc(zCor + change);
}

void SmoothFollowCopy::LateFrameStep() {
    lf::SceneObject* looked = target.Get();
    if (!looked) return;
    // zCor is static and public, so it may lie outside this camera's arc.
    zCor = ClampedToArc(zCor);
    // A fixed share of the way per frame, whatever the frame's length.
    const glm::vec3 here = transform().position();
    transform().SetPosition(here + (Goal() - here) * GamePlay::deltaTimeBackUp);
    transform().LookAt(looked->transform().position());
}

namespace {
[[maybe_unused]] const bool kSmoothFollowCopyListed =
    GameStatics::Register(SharedFields("SmoothFollowCopy").Add(SHARED(SmoothFollowCopy, zCor)));
}  // namespace
