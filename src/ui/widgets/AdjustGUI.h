#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/gui/OverlayText.h"

// Fits the flat overlay's pictures and texts, authored for a 1024×768 screen, to the
// screen once, switching texts to the big fonts on wide screens; then removes itself.
class AdjustGUI : public lf::Behaviour {
public:
    std::vector<lf::Ref<lf::OverlayPicture>> TextureArray, circleArray;
    std::vector<lf::Ref<lf::OverlayText>> TextArray1, TextArray2;
    std::string BigFont1, BigFont2;
    float wmult = 0, hmult = 0;

    static constexpr float kBigScreen = 1.5f;

protected:
    void SetUp() override;
};
