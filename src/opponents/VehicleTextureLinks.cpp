/*
 * Repaints a vehicle and its reflection when a target number changes, not in every frame. SetUp
 * asks for the first body and tyre texture, and FrameStep copies a changed target into its current
 * field before applying it.
 */
#include "opponents/VehicleTextureLinks.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshDrawer.h"

namespace {
void SetMainTexture(lf::Transform* t, const std::shared_ptr<const lf::Image>& image) {
    if (!t) return;
    if (auto* r = t->object().Find<lf::MeshDrawer>()) r->material().SetMainTexture(image);
}
}  // namespace

void VehicleTextureLinks::SetUp() {
    targetTexture = 1;
    targetTyre = 1;
}

void VehicleTextureLinks::FrameStep() {
    if (targetTexture != currentTexture) {
        // Recorded even when the number turns out to be outside the list, so a bad target is tried
        // once, not every frame.
        currentTexture = targetTexture;
        ApplyBodyTexture();
    }
    if (targetTyre != currentTyre) {
        currentTyre = targetTyre;
        ApplyTyreTexture();
    }
}

// A target outside the list (an empty list included) changes nothing.
void VehicleTextureLinks::ApplyBodyTexture() {
    if (currentTexture < 1 || currentTexture > static_cast<int>(textures.size())) return;
    const auto& image = textures[currentTexture - 1];
    SetMainTexture(&transform(), image);
    SetMainTexture(reflection.Get(), image);
}

void VehicleTextureLinks::ApplyTyreTexture() {
    if (currentTyre < 1 || currentTyre > static_cast<int>(tyres.size()) || !wheels) return;
    const auto& image = tyres[currentTyre - 1];
    for (int i = 0; i < wheels->childCount(); ++i) {
        SetMainTexture(wheels->GetChild(i), image);
        // Wheels are paired by child index, so the reflection needs as many as the model, in the
        // same order.
        if (reflectionWheels) SetMainTexture(reflectionWheels->GetChild(i), image);
    }
}
