#pragma once

#include "platform/core/Prefab.h"

// The overlay canvas every scene carries, with the hub on it.
namespace HubCanvas {
const lf::Prefab& Prefab();
}
