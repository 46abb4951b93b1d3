/*
 * Each frame step moves the box first and then places the sensor boxes round its new position, so
 * they do not trail by a step. The heading is kept in `direction`: movement() draws it while it is
 * 0, remaps it at the edges and turns it into a step, and a trigger entry remaps it between steps.
 * Impacts are only logged.
 */
#include "play/collision.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshDrawer.h"

namespace {
constexpr float kStep = 0.05f;

// Without a drawer the result is a zero-sized bounds at the object's position, so callers need no
// null check.
lf::Bounds RenderBounds(const lf::SceneObject& o) {
    auto* r = o.Find<lf::MeshDrawer>();
    return r ? r->bounds() : lf::Bounds{o.transform().position(), glm::vec3(0)};
}
}  // namespace

void collision::StartStep() {
    glm::vec3 p = transform().position();
    x_Transform = p.x;
    z_Transform = p.z;
    ThisScript = this;
}

void collision::FrameStep() {
    movement();
    check();
}

void collision::movement() {
    if (direction == 0) direction = engine().random().Range(1, 5);
    glm::vec3 p = transform().position();
    // The direction codes are remapped, so a box heading off an edge turns back.
    if (p.z >= 15) {
        // Only outward headings are remapped. A box at z 15.02 with heading 3 gets 2 and steps to
        // 14.97; were it still past the edge, 2 would match neither test and it would keep heading
        // back.
        if (direction == bottomLeft) direction = topLeft;
        if (direction == bottomRight) direction = topRight;
    }
    if (p.z <= 8) {
        if (direction == topRight) direction = bottomRight;
        if (direction == topLeft) direction = bottomLeft;
    }
    // The x tests see the heading the z tests left, so a corner turns both axes: at z 15 and x 4,
    // 3 becomes 2 and then 1.
    if (p.x >= 4) {
        if (direction == topLeft) direction = topRight;
        if (direction == bottomLeft) direction = bottomRight;
    }
    if (p.x <= -5) {
        if (direction == bottomRight) direction = bottomLeft;
        if (direction == topRight) direction = topLeft;
    }
    if (direction == topRight)
        p += glm::vec3(-kStep, 0, -kStep);
    else if (direction == topLeft)
        p += glm::vec3(kStep, 0, -kStep);
    else if (direction == bottomRight)
        p += glm::vec3(-kStep, 0, kStep);
    else if (direction == bottomLeft)
        p += glm::vec3(kStep, 0, kStep);
    transform().SetPosition(p);
}

void collision::check() {
    glm::vec3 p = transform().position();
    glm::vec3 s = RenderBounds(object()).size;
    if (cubiodB) cubiodB->SetPosition({p.x, p.y, p.z + 0.5001f});
    if (cubiod) cubiod->SetPosition({p.x, p.y, p.z - 0.5001f});
    // With a size of 1 along z, 1 - 0.95 leaves a strip of scale 0.05.
    for (lf::Transform* box : {cubiodB.Get(), cubiod.Get()})
        if (box) box->SetLocalScale({s.x, s.y, s.z - 0.95f});
    if (cubiodR) cubiodR->SetPosition({p.x - 0.5001f, p.y, p.z});
    if (cubiodL) cubiodL->SetPosition({p.x + 0.5001f, p.y, p.z});
    for (lf::Transform* box : {cubiodR.Get(), cubiodL.Get()})
        if (box) box->SetLocalScale({s.x - 0.95f, s.y, s.z});
}

void collision::OnOverlapBegin(lf::Collider& /*other*/) {
    Log("hit");
    // Applied one after the other: top-left and bottom-right turn round, the other two
    // end up where they began.
    if (direction == bottomLeft) direction = topLeft;
    if (direction == topRight) direction = bottomRight;
    if (direction == topLeft) direction = bottomLeft;
    if (direction == bottomRight) direction = topRight;
}

void collision::OnImpact(lf::Collision& hit) {
    glm::vec3 point = hit.contactCount > 0 ? hit.contacts[0].point : glm::vec3(0);
    Log("(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " +
        std::to_string(point.z) + ") " + std::to_string(RenderBounds(object()).size.x));
}
