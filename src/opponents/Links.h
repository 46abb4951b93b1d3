#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

// Names the parts of a vehicle model, paints it with a random colour variant when it
// starts and spins its wheels with the road.
class Links : public lf::Behaviour {
public:
    lf::Ref<lf::Transform> actualBody;
    lf::Ref<lf::Transform> shadow;
    lf::Ref<lf::Transform> rightIndicator;
    lf::Ref<lf::Transform> leftIndicator;
    lf::Ref<lf::Transform> taleLights;
    // The head lamps and their beams on the road: lit while the car is on the road.
    lf::Ref<lf::Transform> headLights;
    lf::Ref<lf::Transform> wheels;
    std::vector<std::shared_ptr<lf::Material>> materials;
    std::vector<std::shared_ptr<lf::Material>> wheelsmaterials;
    std::vector<std::shared_ptr<lf::Material>> tyres;
    int targetMaterial = 0;
    int currentMaterial = 0;
    int targetTyre = 0;
    int currentTyre = 0;
    int vehiclenumber = 0;
    int tags = 0;
    bool flags = true;
    std::vector<lf::Ref<lf::Transform>> transformOfGuns;
    int selectedGun = 0;

protected:
    void StartStep() override;
    void FrameStep() override;
};
