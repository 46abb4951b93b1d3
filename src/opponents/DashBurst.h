#pragma once

namespace lf {
class Behaviour;
}

// The hub's dash burst at the front of `car` (half its body's length ahead of it), as a ram
// or a dash ends at the player's vehicle; nothing when the hub has none.
void SpawnDashBurst(lf::Behaviour& car);
