#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/UiText.h"

// A HUD text bound to one of the hub's values by `number` (1 the kill count, 6 the cash,
// 104 the restart price, ...); it rewrites its text whenever the value changes.
class AkTextUpdater : public lf::Behaviour {
public:
    int number = 0;
    lf::Ref<lf::UiText> textComponent;
    int fadeFlag = 0;
    glm::vec3 ActualScale{1};

    // The text `number` shows now; empty for a number that shows nothing.
    static std::string TextFor(int number);
    // The hub's own string that `number` shows as it is, or null for a made-up text.
    static const std::string* KeptText(int number);

    // A short pulse of the text's size.
    void scaleEffect(float scl);
    void scaleActual();

protected:
    void StartStep() override;
    void FrameStep() override;
};
