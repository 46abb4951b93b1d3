#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"

enum class UiScaleMode { MatchWidth = 0, MatchHeight = 1, Stretch = 2 };

// Fits a panel authored for `referenceResolution` to the screen: its direct children's
// positions and scales follow the screen, then the outermost ones are pushed out so the
// margins to the screen edges keep their authored proportions. Applied when the panel is
// made and again whenever the window changes size.
class AkCanvasScaler : public lf::Behaviour {
public:
    float wmult = 0, hmult = 0, usedmult = 0;
    float oldHighest = 0, oldLowest = 0, newHighest = 0, newLowest = 0;
    float highGapPercent = 0, lowGapPercent = 0;
    float topVar = 0, bottomVar = 0;
    UiScaleMode UI_SCALE_MODE = UiScaleMode::MatchWidth;
    glm::vec2 referenceResolution{1280, 720};

    // Lays the children out for a screen of this size, from their authored places.
    void Fit(glm::vec2 screen);

protected:
    void SetUp() override;
    void FrameStep() override;

private:
    struct Authored {
        lf::Ref<lf::LayoutRect> rect;
        glm::vec2 position;
        glm::vec3 scale;
    };
    std::vector<Authored> authored_;
    glm::ivec2 fittedTo_{0};
};
