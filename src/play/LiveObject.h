#pragma once

#include "platform/core/Behaviour.h"

// Keeps its object alive across scene loads, once: a copy that turns up in a later scene
// removes itself.
class LiveObject : public lf::Behaviour {
public:
    static inline bool isCreatedObject = false;

protected:
    void StartStep() override;
};
