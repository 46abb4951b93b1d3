#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace lf {
class UiText;
}

// The result display over the win and lose panels: when the hub reports a won or a lost
// level it types the heading letter by letter, shows the won level's summary and then
// makes the description line blink. It takes the codes up (won 21 -> 22, lost 23 -> 24).
class GameOver : public lf::Behaviour {
public:
    lf::Ref<lf::UiText> headingLabel;
    lf::Ref<lf::UiText> descriptionLabel;
    lf::Ref<lf::UiText> timeTaken;
    lf::Ref<lf::UiText> timeBest;
    lf::ClipRef tickSound, hitSound;
    lf::Ref<lf::SceneObject> star_1, star_2, star_3, bestTimeBadge;
    std::string headingStr;
    std::string descriptionStr;
    bool notExecuted = false;
    glm::vec3 actualScale{0};

    static constexpr float kSecondsPerLetter = 0.13f;
    static constexpr float kBlinkSeconds = 0.55f;

    void resetAll();
    void setTimes();
    lf::Routine typeTheText();
    void blinkDescriptionLabel();
    void vibrateSelf();
    void setLabelText() {}

    // A time in hundredths of a second as minutes:seconds:hundredths, two digits each.
    static std::string Clock(int hundredths);

protected:
    void StartStep() override;
    void FrameStep() override;
};
