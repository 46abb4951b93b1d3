/*
 * Creates Bullet's collision and solver objects and then the DynamicsWorld that runs on raw
 * pointers to them, so the declaration order of the members must keep the world last.
 */
#include "platform/physics/detail/BulletScene.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/DynamicsWorld.h"

namespace lf {

BulletScene::BulletScene(const LayerCollisionMatrix& layers)
    : filter_(layers),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get())) {
    // The pair cache keeps only this pointer, so filter_ has to outlive the world.
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

// Members go in reverse order: the world before what it runs on.
BulletScene::~BulletScene() = default;

}  // namespace lf
