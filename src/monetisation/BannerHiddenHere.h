#pragma once

#include "platform/core/Behaviour.h"

// Keeps the advert banner hidden while its scene is up, for a screen whose own controls sit
// where the banner would go; it shows again when the scene goes.
class BannerHiddenHere : public lf::Behaviour {
protected:
    void StartStep() override;
    void OnRemoved() override;

private:
    bool hid_ = false;
};
