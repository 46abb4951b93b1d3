/*
 * Turns each entry of the list into a named scene object with its own light, in list order; an
 * empty list adds nothing.
 */
#include "scenes/StageLights.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"

void AddStageLights(lf::Engine& engine, std::initializer_list<StageLight> lights) {
    for (const StageLight& light : lights) {
        lf::SceneObject& o = engine.CreateObject(light.name);
        o.transform().SetEulerAngles(light.euler);
        auto& l = o.Add<lf::Light>();
        l.color = light.colour;
        l.intensity = light.intensity;
    }
}
