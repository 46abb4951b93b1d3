/*
 * Asks the engine for the scene first; an unknown name is only logged.
 */
#include "state/MenuSceneLoad.h"

void LoadMenuScene(lf::Engine& engine, const std::string& scene) {
    if (engine.scenes().Has(scene)) {
        engine.LoadScene(scene);
        return;
    }
    engine.log().Write(scene + " is not there yet");
}
