/*
 * Ties a mesh and a material to an object in the renderer's list, which it joins when enabled and
 * leaves when disabled. A material is shared until someone asks to change it.
 */
#include "platform/render/MeshDrawer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lf {

void MeshDrawer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& MeshDrawer::material() {
    // The first call copies the shared material, or makes a default one; later calls return that
    // copy until SetMaterial replaces it.
    if (!ownsMaterial_) {
        material_ =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

Bounds MeshDrawer::bounds() const {
    if (!mesh_) return {transform().position(), glm::vec3(0)};
    return TransformBounds(mesh_->bounds(), transform().localToWorldMatrix());
}

void MeshDrawer::OnEnabled() {
    engine().Get<Renderer>().renderList().Add(*this);
}

void MeshDrawer::OnDisabled() {
    engine().Get<Renderer>().renderList().Remove(*this);
}

// Boxes stay axis-aligned, so turning can enlarge them: half-sizes (1, 1, 1) turned 45 degrees
// about y become about (1.41, 1, 1.41).
Bounds TransformBounds(const Bounds& local, const glm::mat4& m) {
    glm::vec3 centre = glm::vec3(m * glm::vec4(local.center, 1));
    glm::vec3 e = local.extents();
    // Each world half-size sums the local half-sizes along the absolute matrix rows.
    glm::vec3 extents = glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y +
                        glm::abs(glm::vec3(m[2])) * e.z;
    return {centre, extents * 2.0f};
}

}  // namespace lf
