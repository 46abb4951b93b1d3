#include "weapons/ShellPool.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

ShellPool::ShellPool(lf::Engine& engine, lf::Template shell, std::size_t limit)
    : lf::SpawnPool(engine, std::move(shell), limit, [](lf::SceneObject& root) {
          if (auto* body = root.Find<lf::PhysicsBody>()) body->ResetMotion();
      }) {}
