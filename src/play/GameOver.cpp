/*
 * Shows the result of a level by polling the shared game status each frame. A won or lost status
 * clears the display, fills in the texts and starts a typing routine, which ends by starting the
 * blinking line. The blink has no timer of its own: each tween's completion toggles the line and
 * starts the next tween, until the tweens on this object are stopped.
 */
#include "play/GameOver.h"

#include "monetisation/JCBridge.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/tween/Tweener.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

namespace {

std::string TwoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

void SetText(const lf::Ref<lf::UiText>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Example: 12345 gives m = 2, s = 123 - 120 = 3 and c = 45, so "02:03:45".
std::string GameOver::Clock(int t) {
    int m = t / 6000;
    int s = t / 100 - m * 60;
    int c = t % 100;
    return TwoDigits(m) + ":" + TwoDigits(s) + ":" + TwoDigits(c);
}

void GameOver::StartStep() {
    resetAll();
    notExecuted = true;
    // Kept as the end value of the blink tweens, so they leave the object at its starting size.
    actualScale = transform().localScale();
}

void GameOver::FrameStep() {
    if (Monitor::gameStatus == GameStatus::won) {
        resetAll();
        headingStr = "Mission Accomplished";
        // After resetAll, which would blank these labels again.
        setTimes();
        StartRoutine(typeTheText());
        // Moving the status on at once keeps the next frame from starting the display again.
        Monitor::gameStatus = GameStatus::wonShown;
    }
    if (Monitor::gameStatus == GameStatus::lost) {
        resetAll();
        headingStr = "You Lost !";
        descriptionStr = "Try Again You Can Do It.";
        StartRoutine(typeTheText());
        Monitor::gameStatus = GameStatus::lostShown;
    }
}

void GameOver::resetAll() {
    SetText(headingLabel, "");
    SetText(descriptionLabel, "");
    SetText(timeTaken, "");
    SetText(timeBest, "");
    headingStr.clear();
    descriptionStr.clear();
    if (descriptionLabel) descriptionLabel->object().SetActiveFlag(false);
    // star_1 stands for the whole set: without it the other decorations are not touched either.
    if (star_1)
        for (const auto* decoration : {&star_1, &star_2, &star_3, &bestTimeBadge})
            if (*decoration) (*decoration)->transform().SetLocalScale(glm::vec3(0));
}

void GameOver::setTimes() {
    SetText(timeTaken, "Time Taken: " + Clock(Monitor::timeTaken));
    std::string summary = Monitor::finalLabel;
    // A previous time of 0 counts as none, and the line is left out.
    if (Monitor::prevTimeTaken != 0)
        summary += "\nPrevious Best Time: " + Clock(Monitor::prevTimeTaken);
    SetText(timeBest, summary);
}

lf::Routine GameOver::typeTheText() {
    // The kept overlay shows result after result: one blink chain at a time, or two of
    // them would toggle the line back and forth together.
    engine().Get<lf::Tweener>().Stop(object());
    Log("Win and lost :-Ads");
    JCBridge::LaunchAdInterstitial();
    // A copy, because resetAll may clear headingStr while this routine waits between letters.
    std::string heading = headingStr;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        SetText(headingLabel, heading.substr(0, i + 1));
        co_await lf::Seconds{kSecondsPerLetter};
    }
    blinkDescriptionLabel();
}

void GameOver::blinkDescriptionLabel() {
    if (descriptionLabel) {
        descriptionLabel->text = descriptionStr;
        lf::SceneObject& line = descriptionLabel->object();
        // resetAll left the line inactive, so the first call shows it and the next one hides it.
        line.SetActiveFlag(!line.activeFlag());
    }
    lf::TweenOptions beat;
    beat.time = kBlinkSeconds;
    // The tween may outlast this component, so the callback holds a Ref and does nothing once it
    // is empty.
    lf::Ref<GameOver> self = this;
    beat.onComplete = [self] {
        if (GameOver* g = self.Get()) g->blinkDescriptionLabel();
    };
    engine().Get<lf::Tweener>().ScaleTo(object(), actualScale, std::move(beat));
}

void GameOver::vibrateSelf() {
    lf::TweenOptions shake;
    shake.time = 0.1f;
    engine().Get<lf::Tweener>().ShakePosition(object(), {5, -5, 0}, std::move(shake));
}
