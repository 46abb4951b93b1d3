#pragma once

#include "platform/core/Behaviour.h"

// A marker behaviour with no state and no operations of its own.
class InterfaceBW_JS_cs : public lf::Behaviour {};
