/*
 * Keeps the group active only while the active scene's name is in `sceneNames`; an empty list
 * hides it.
 */
#include "ui/SceneGroup.h"

#include "platform/core/Engine.h"

void SceneGroup::Update() {
    bool here = false;
    for (const std::string& name : sceneNames) here = here || engine().activeSceneName() == name;
    if (group && group->activeSelf() != here) group->SetActive(here);
}
