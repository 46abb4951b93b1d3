#include "state/MenuSceneLoad.h"

#include "platform/settings/Settings.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

void LoadMenuScene(lf::Engine& engine, const std::string& scene) {
    if (engine.scenes().Has(scene)) {
        engine.LoadScene(scene);
        return;
    }
    if (scene == "GunSelection" || scene == "AreaScene") {
        int level = engine.Get<lf::Settings>().GetInt(StoredKeys::selectedLevel, 1);
        if (level < 1 || level > 20) level = 1;
        std::string standIn = "Level_" + std::to_string(level);
        engine.log().Write(scene + " is not there yet: " + standIn + " instead");
        // The scene in between would clear the loading request; the level is next at once.
        Monitor::alertStatus = 0;
        engine.LoadScene(standIn);
        return;
    }
    engine.log().Write(scene + " is not there yet");
}
