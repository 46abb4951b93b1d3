#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// Small helpers for building the game's low-poly models out of primitives.
namespace ModelKit {

using MeshPtr = std::shared_ptr<const lf::Mesh>;
using MaterialPtr = std::shared_ptr<lf::Material>;

// Shared unit meshes: scale them with the object's transform.
MeshPtr UnitBox();
MeshPtr UnitCylinder(int segments = 14);  // radius 0.5, height 1, along y
MeshPtr Wheel();                          // radius 0.5, width 1, along x
MeshPtr UnitWedge();

MaterialPtr Paint(glm::vec3 rgb, bool flat = true);
MaterialPtr Glow(glm::vec3 rgb);  // unlit: lamps, flashes
MaterialPtr Shadow();             // a soft dark blob on the road

// A child object drawing `mesh` at `position` (local), scaled and turned.
lf::SceneObject& Part(lf::SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                      glm::vec3 position, glm::vec3 scale = glm::vec3(1),
                      glm::vec3 euler = glm::vec3(0));
// An empty child used as a group or a pivot.
lf::SceneObject& Group(lf::SceneObject& parent, std::string name, glm::vec3 position = glm::vec3(0),
                       glm::vec3 euler = glm::vec3(0));

// A box appended to a combined mesh, with its own vertex colour.
void AppendBox(lf::Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 rgb,
               glm::vec3 euler = glm::vec3(0));
void AppendWedge(lf::Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 rgb,
                 glm::vec3 euler = glm::vec3(0));
void AppendCylinder(lf::Mesh& mesh, glm::vec3 center, float radius, float length, glm::vec3 rgb,
                    glm::vec3 euler = glm::vec3(0), int segments = 12);
// An upright cone (a pine's crown) standing on `base`.
void AppendCone(lf::Mesh& mesh, glm::vec3 base, float radius, float height, glm::vec3 rgb,
                int segments = 7);
MeshPtr Finish(lf::Mesh mesh);

}  // namespace ModelKit
