#pragma once

#include <algorithm>
#include <vector>

namespace lf {

class Camera;
class Light;
class MeshDrawer;

// What can be drawn right now: the cameras, lights and mesh renderers that are
// enabled on active objects. They join on OnEnabled and leave on OnDisabled, so the
// renderer walks these lists each frame instead of searching the scene.
class RenderList {
public:
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<MeshDrawer*>& meshRenderers() const { return renderers_; }

    void Add(Camera& c) { cameras_.push_back(&c); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Add(MeshDrawer& r) { renderers_.push_back(&r); }
    // Cameras keep the order they joined in: the first one enabled is the main camera
    // when none is tagged.
    void Remove(Camera& c) { std::erase(cameras_, &c); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Remove(MeshDrawer& r) { Erase(renderers_, &r); }

private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // Order carries no meaning here; the renderer sorts what it draws.
        *it = list.back();
        list.pop_back();
    }

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshDrawer*> renderers_;
};

}  // namespace lf
