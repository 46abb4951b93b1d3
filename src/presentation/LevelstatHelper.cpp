#include "presentation/LevelstatHelper.h"

#include <limits>

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

namespace {

bool NamesALevel(std::string_view scene) {
    return scene.find("Level") != std::string_view::npos ||
           scene.find("level") != std::string_view::npos;
}

// The name's decimal digits, in order, as one number; false when it has none or when they
// would not fit (the number is then left as it was).
bool DigitsOf(std::string_view scene, int& number) {
    long long value = 0;
    bool any = false;
    for (char c : scene) {
        if (c < '0' || c > '9') continue;
        any = true;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return false;
    }
    if (any) number = static_cast<int>(value);
    return any;
}

}  // namespace

std::string LevelstatHelper::ProgressionName() const {
    return "Level_" + std::to_string(levelNumber);
}

void LevelstatHelper::OnSceneLoaded(std::string_view sceneName) {
    if (!NamesALevel(sceneName)) return;
    DigitsOf(sceneName, levelNumber);
    flag = 0;
    Log("LevelStart_ " + std::to_string(levelNumber));
    engine().Get<lf::Analytics>().ReportProgression(lf::ProgressionStatus::start,
                                                    ProgressionName());
}

// The result screen takes a won level's code on (21 -> 22, 23 -> 24) in its own frame step,
// which may run before this one: the taken-up codes count as the same ending, so the end of
// a level is reported once whichever runs first.
void LevelstatHelper::FrameStep() {
    if (flag != 0) return;
    if (Monitor::gameStatus == GameStatus::won || Monitor::gameStatus == GameStatus::wonShown) {
        flag = 1;
        Log("LevelCompleted _" + std::to_string(levelNumber));
        engine().Get<lf::Analytics>().ReportProgression(lf::ProgressionStatus::complete,
                                                        ProgressionName());
    } else if (Monitor::gameStatus == GameStatus::lost ||
               Monitor::gameStatus == GameStatus::lostShown) {
        flag = 1;
        Log("LevelFailed _" + std::to_string(levelNumber));
        engine().Get<lf::Analytics>().ReportProgression(lf::ProgressionStatus::fail,
                                                        ProgressionName());
    }
}
