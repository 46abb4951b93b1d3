/*
 * Turns the mouse or first finger into press, drag and release calls on scene objects. Each Route
 * reads one pointer state, and a press casts a ray from the main camera to choose the object. That
 * object stays in pressed_ until the release, so drags and releases cast no ray of their own.
 */
#include "platform/input/PointerRouter.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace lf {

namespace {
struct PointerState {
    bool down = false, held = false, up = false;
    glm::vec2 position{0};
};

PointerState Read(const Input& input) {
    PointerState p{input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0),
                   input.mousePosition()};
    // The finger is read only when the mouse has no press, hold or release this frame, so a mouse
    // drag isn't taken over by a touch.
    if (!p.down && !p.held && !p.up && input.touchCount() > 0) {
        Touch t = input.GetTouch(0);
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held = !p.up;
        p.position = t.position;
    }
    return p;
}

template <class Hook>
void Send(SceneObject& object, Hook hook) {
    for (Behaviour* b : object.FindAll<Behaviour>())
        if (b->runningInScene()) (b->*hook)();
}

SceneObject* UnderPointer(Engine& engine, glm::vec2 position) {
    Camera* camera = Camera::main(engine);
    if (!camera) return nullptr;
    Ray ray = camera->RayThroughScreen(position);
    static const LayerMask kPickable = ~LayerMask::Of(LayerMask::NameToLayer("Ignore CastRay"));
    auto hit = engine.Get<PhysicsWorld>().CastRay(ray.origin, ray.direction, camera->farClipPlane,
                                                  kPickable);
    return hit && hit->collider ? &hit->collider->object() : nullptr;
}
}  // namespace

void PointerRouter::Route(Engine& engine) {
    PointerState p = Read(engine.Get<Input>());
    position_ = p.position;
    if (p.down) {
        // A press that hits nothing stores null, so the drag and release that follow reach no
        // object.
        pressed_ = UnderPointer(engine, p.position);
        if (SceneObject* o = pressed_.Get()) Send(*o, &Behaviour::OnPointerDown);
    } else if (p.held) {
        if (SceneObject* o = pressed_.Get()) Send(*o, &Behaviour::OnPointerDrag);
    }
    // Tested apart from the press, so a press and release within one frame send both hooks, in
    // that order.
    if (p.up) {
        if (SceneObject* o = pressed_.Get()) Send(*o, &Behaviour::OnPointerUp);
        pressed_ = nullptr;
    }
}

}  // namespace lf
