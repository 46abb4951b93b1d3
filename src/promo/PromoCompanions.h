#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// Shows the overlay promotion at the pause anchor when its scene starts.
class ShowAd : public lf::Behaviour {
protected:
    void StartStep() override;
};

// Does nothing; kept so scenes that carry it build.
class HideAd : public lf::Behaviour {};

// Forwards to the scene "Menu" as soon as its scene starts.
class LoadMenu : public lf::Behaviour {
protected:
    void StartStep() override;
};

// Loads the first scene of the build and counts how often it did.
class ChangeScene : public lf::Behaviour {
public:
    std::vector<std::string> sceneNamesArray{"AppPromoScene", "New Scene", "New Scene 1"};
    static inline int sceneNumber = 5;
    void nextScene();
};
