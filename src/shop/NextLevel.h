#pragma once

#include "platform/core/Behaviour.h"

// A marker behaviour of the older level-map flow; it does nothing.
class NextLevel : public lf::Behaviour {};
