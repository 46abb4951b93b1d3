#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

// Reports a level's progression: a start when a level scene has loaded, then one complete or
// fail when the level ends.
class LevelstatHelper : public lf::Behaviour {
public:
    int flag = 0;         // 1 once this level's end has been reported
    int levelNumber = 0;  // from the scene name's digits

    void OnSceneLoaded(std::string_view sceneName) override;
    void FrameStep() override;

    // "Level_" + the level number: the name every report carries.
    std::string ProgressionName() const;
};
