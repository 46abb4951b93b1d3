/*
 * Shows one object while the active scene's name is in its list; an empty list keeps it hidden.
 */
#include "ui/widgets/SceneGroup.h"

#include "platform/core/Engine.h"

void SceneGroup::FrameStep() {
    bool here = false;
    for (const std::string& name : sceneNames) here = here || engine().activeSceneName() == name;
    if (group && group->activeFlag() != here) group->SetActiveFlag(here);
}
