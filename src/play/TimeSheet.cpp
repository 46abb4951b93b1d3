#include "play/TimeSheet.h"

#include <cmath>

namespace {

// Hours onto the 12-hour dial (once each way), minutes into 0..59.
void Normalise(glm::vec2& t) {
    if (t.x > 12) t.x -= 12;
    if (t.x < 1) t.x += 12;
    if (t.y > 59) t.y = 59;
    if (t.y < 0) t.y = 0;
}

struct Span {
    float hours, minutes;
};

// The wrap onto the dial comes before the borrowed hour, so an end a few minutes before its
// start within the same hour counts as -1 hours and the leftover minutes.
Span Between(glm::vec2 from, glm::vec2 to) {
    float minutes = to.y - from.y;
    float borrow = 0;
    if (minutes < 0) {
        minutes += 60;
        borrow = 1;
    }
    float hours = std::trunc(to.x - from.x);
    if (hours < 0) hours += 12;
    return {hours - borrow, minutes};
}

}  // namespace

void TimeSheet::FrameStep() {
    for (glm::vec2* t : {&time_1, &time_2, &time_3, &time_4}) Normalise(*t);
    if (submit) {
        calculateTime();
        submit = false;
    }
}

void TimeSheet::calculateTime() {
    const Span first = Between(time_1, time_2);
    const Span second = Between(time_3, time_4);
    const float minutes = first.minutes + second.minutes;
    time.y = minutes < 60 ? minutes : minutes - 60;
    time.x = first.hours + second.hours + (minutes >= 60 ? 1 : 0);
}
