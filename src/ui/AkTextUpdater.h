#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/UiText.h"

// A text kept in step with the hub: `number` picks what it shows (the kill count, the
// cash, the pack offers, the response alert's heading and description, the prices).
class AkTextUpdater : public lf::Behaviour {
public:
    int number = 0;
    lf::Ref<lf::UiText> textComponent;
    int fadeFlag = 0;
    glm::vec3 ActualScale{1};

    // A short pulse of the text to `scl` times its size and back.
    void scaleEffect(float scl);
    void scaleActual();

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const std::string& text);
};
