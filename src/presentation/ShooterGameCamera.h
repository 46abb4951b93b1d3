#pragma once

#include "platform/core/Behaviour.h"

// A marker on the level's gun camera; it does nothing of its own.
class ShooterGameCamera : public lf::Behaviour {};
