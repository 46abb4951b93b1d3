#include "opponents/MoveOpponent1.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void MoveOpponent1::moveRandomly() {
    // No stop first: a move begun while another runs replaces it in the tweener.
    const glm::vec3 p = transform().position();
    const float x = Between(minX, maxX);  // drawn before z, whatever the compiler's order
    const glm::vec3 target(x, p.y, ClampZ(p.z + Between(minZVar, maxZVar)));
    BeginMove(target, glm::distance(p, target) / Between(1, 2.3f));
}

void MoveOpponent1::OnOverlapStay(lf::Collider& other) {
    if (flag == 0 && other.object().HasTag("enemy")) moveRandomly();
}

void MoveOpponent1::OnOverlapEnd(lf::Collider& other) {
    if (other.object().HasTag("enemy")) flag = 1;
}
