#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Part of the kept overlay that belongs to one scene (the main menu's buttons): shown
// while one of those scenes is loaded.
class SceneGroup : public lf::Behaviour {
public:
    std::vector<std::string> sceneNames;
    lf::Ref<lf::SceneObject> group;

protected:
    void FrameStep() override;
};
