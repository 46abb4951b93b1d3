#pragma once

#include "platform/core/Template.h"

// The overlay canvas every scene carries, with the hub on it.
namespace HubCanvas {
const lf::Template& Template();
}
