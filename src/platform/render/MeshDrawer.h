#pragma once

#include <memory>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace lf {

// Draws a shared mesh with a material at its object's transform, while it is enabled
// on an active object.
class MeshDrawer : public Component {
public:
    MeshDrawer() = default;
    MeshDrawer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // Uses `material` as it is, shared with whoever else holds it.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // This renderer's own material: copied from the shared one on first use, so a
    // change here shows on this renderer only.
    Material& material();

    // The mesh's local box carried through the transform, as an axis-aligned box.
    Bounds bounds() const;

    // Kept for scene code; this renderer draws no shadows.
    bool castShadows = true;
    // An opaque backdrop (the ground under a whole scene) lies behind everything else, yet
    // its nearest point is close to any camera: drawn after the other opaque meshes, it
    // shades only the pixels they left, instead of being painted over.
    bool backdrop = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

// An axis-aligned local box moved by `localToWorld`, boxed again in world axes.
Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

}  // namespace lf
