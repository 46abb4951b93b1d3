#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Shows `target` while any of `panels` is shown (the result texts over the win and lose
// panels), so it never lingers over the menus. With `whilePanelsHidden`, the other way
// round: shown while none of them is.
class ShownWithPanels : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> target;
    std::vector<lf::Ref<lf::SceneObject>> panels;
    bool whilePanelsHidden = false;

protected:
    void LateFrameStep() override;
};
