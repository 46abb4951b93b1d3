/*
 * Spawns the hub's dash effect at a car's nose, through the level when one is in play and straight
 * through the engine otherwise.
 */
#include "opponents/DashBurst.h"

#include "opponents/Links.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshDrawer.h"
#include "state/LevelState.h"
#include "state/Monitor.h"

void SpawnDashBurst(lf::Behaviour& car) {
    Monitor* hub = Monitor::delegateObject.Get();
    if (!hub || !hub->dashEffect) return;
    float length = 0;
    if (auto* links = car.Find<Links>(); links && links->actualBody)
        if (auto* r = links->actualBody->object().Find<lf::MeshDrawer>())
            length = r->bounds().size.z;
    const glm::vec3 own = car.transform().position();
    // A body 4 long puts the burst 2 ahead; with no mesh found, length stays 0.
    glm::vec3 at{own.x, own.y + 0.1f, own.z + 0.5f * length};
    if (LevelState* level = LevelState::inPlay.Get())
        level->SpawnCarEffect(hub->dashEffect, at);
    else
        car.engine().Spawn(hub->dashEffect, at);
}
