#pragma once

#include "platform/core/Behaviour.h"

// A marker on the HUD's label group; it does nothing itself.
class Labels : public lf::Behaviour {};
