#include "opponents/EnemyCollision.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

void EnemyCollision::StartStep() {
    if (auto* own = Find<lf::Collider>()) boundSize = own->bounds().size;
}

void EnemyCollision::FrameStep() {
    if (looking) HandleRaycastCollision();
}

void EnemyCollision::HandleRaycastCollision() {
    lf::PhysicsWorld& physics = engine().Get<lf::PhysicsWorld>();
    const glm::vec3 forward(0, 0, 1);
    glm::vec3 p = transform().position();
    float reach = 1.25f * boundSize.z;
    // From a quarter length behind the centre: inside the car's own box, which a ray
    // leaving from within never reports, so the car does not see itself.
    glm::vec3 centre(p.x, p.y, p.z - 0.25f * boundSize.z);
    glm::vec3 side(0.5f * boundSize.x, 0, 0);
    // Nothing moves between the three rays: only the first brings the world up to date.
    constexpr auto kSame = lf::QuerySync::AsLastSynced;
    std::optional<lf::RayHit> hit = physics.CastRay(centre, forward, reach);
    if (!hit)
        hit = physics.CastRay(centre - side, forward, reach, lf::LayerMask::All(), true, kSame);
    if (!hit)
        hit = physics.CastRay(centre + side, forward, reach, lf::LayerMask::All(), true, kSame);
    if (!hit) {
        forwadhit = {};
        enmActiveFlag = 1;
        return;
    }
    forwadhit = {hit->point, hit->distance, hit->collider};
    // The first ray that hits decides: a non-enemy in front of the centre clears the way.
    enmActiveFlag = hit->collider->object().HasTag("enemy") ? 0 : 1;
}
