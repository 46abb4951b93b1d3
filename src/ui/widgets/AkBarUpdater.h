#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"

// The player's health bar (number 1): in a level its width follows the health left.
class AkBarUpdater : public lf::Behaviour {
public:
    int number = 0;
    lf::Ref<lf::LayoutRect> maxLine;
    lf::Ref<lf::LayoutRect> rectTransform;
    glm::vec3 ActualScale{1};
    glm::vec2 ActualPosition{0};
    glm::vec2 ActualSize{0};
    static inline lf::Ref<AkBarUpdater> delegateObj;

    void updateAll() {}

protected:
    void StartStep() override;
    void FrameStep() override;
};
