#pragma once

#include "platform/core/Behaviour.h"

// A marker on one HUD label; it does nothing itself.
class Label1 : public lf::Behaviour {};
