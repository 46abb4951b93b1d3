#pragma once

#include "opponents/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

// The garage's turntable, bare: a main camera looking down the z axis and, 10 m in front of
// it, a stand whose box fills the middle of the screen, so a press at the centre lands on it.
inline VehicleBase& TurntableStand(lf::Engine& engine) {
    lf::SceneObject& cam = engine.CreateObject("cam");
    cam.tag = "MainCamera";
    cam.Add<lf::Camera>();
    lf::SceneObject& stand = engine.CreateObject("stand");
    stand.transform().SetPosition({0, 0, 10});
    stand.Add<lf::BoxCollider>().size = {4, 4, 4};
    return stand.Add<VehicleBase>();
}
