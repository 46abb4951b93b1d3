#pragma once

#include "platform/core/Template.h"
#include "promo/PromoConfig.h"

namespace lf {
class SceneObject;
}

// The promotion canvas (three frames, the pause, lost and won anchors) and the in-scene
// display's rectangle.
namespace PromoTemplates {

lf::Template Canvas(const PromoConfig& config);
// The rectangle on the main menu where the frames take turns, on a canvas of its own.
void InSceneDisplay(lf::SceneObject& sceneRoot, const PromoConfig& config);

}  // namespace PromoTemplates
