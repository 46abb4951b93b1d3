#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Image.h"

// Switches the textures of a vehicle model and of its mirrored reflection.
// The targets are 1-based; 0 means nothing applied yet.
class VehicleTextureLinks : public lf::Behaviour {
public:
    lf::Ref<lf::Transform> reflection;
    lf::Ref<lf::Transform> reflectionWheels;
    lf::Ref<lf::Transform> wheels;
    std::vector<std::shared_ptr<const lf::Image>> textures;
    std::vector<std::shared_ptr<const lf::Image>> tyres;
    int targetTexture = 0;
    int currentTexture = 0;
    int targetTyre = 0;
    int currentTyre = 0;

protected:
    void SetUp() override;
    void FrameStep() override;

private:
    void ApplyBodyTexture();
    void ApplyTyreTexture();
};
