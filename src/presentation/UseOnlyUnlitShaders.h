#pragma once

#include "platform/core/Behaviour.h"

// A marker a scene may put on an object whose looks are all unlit; it does nothing itself.
class UseOnlyUnlitShaders : public lf::Behaviour {};
