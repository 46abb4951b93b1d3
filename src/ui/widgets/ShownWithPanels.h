#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Shows `target` while any of `panels` is shown (the result texts over the win and lose
// panels), so it never lingers over the menus.
class ShownWithPanels : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> target;
    std::vector<lf::Ref<lf::SceneObject>> panels;

protected:
    void LateFrameStep() override;
};
