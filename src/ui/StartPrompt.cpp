/*
 * Waits for a key or a new touch, then loads the scene of the stored level.
 */
#include "ui/StartPrompt.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "state/StoredKeys.h"

int StartPrompt::LevelToStart() const {
    int level = engine().Get<lf::Settings>().GetInt(StoredKeys::selectedLevel, 1);
    // The stored value itself is not corrected: 21 stays stored while level 1 starts.
    return level >= 1 && level <= 20 ? level : 1;
}

void StartPrompt::Update() {
    const lf::Input& input = engine().Get<lf::Input>();
    bool touched = input.touchCount() > 0 && input.GetTouch(0).phase == lf::TouchPhase::Began;
    if (leaving_ || !(input.anyKeyDown() || touched)) return;
    // Set before the load, so input in a later frame cannot request a second one.
    leaving_ = true;
    engine().LoadScene("Level_" + std::to_string(LevelToStart()));
}
