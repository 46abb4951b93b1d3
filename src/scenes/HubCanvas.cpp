#include "scenes/HubCanvas.h"

#include "platform/core/GameObject.h"
#include "scenes/DashEffect.h"
#include "scenes/SoundBank.h"
#include "state/Monitor.h"

namespace HubCanvas {

namespace {
void Build(lf::GameObject& root) {
    auto& hub = root.AddComponent<Monitor>();
    // Cash credited and price shown per cash pack, indexed by pack number from 1.
    hub.cashPackCash = {0, 15000, 45000, 85000, 150000, 0, 0, 0, 0, 0};
    hub.cashPackPrices = {0, 0.99f, 1.99f, 2.99f, 3.99f, 0.99f, 0, 0, 0, 0};
    // Price of a restart after losing, per group of four levels (level / 4 + 1).
    hub.restartPrices = {0, 1000, 3000, 7000, 10000, 15000, 20000, 0};
    hub.dashEffect = DashEffect::Prefab();
    hub.dashSound = SoundBank::Crunch();
}
}  // namespace

const lf::Prefab& Prefab() {
    static const lf::Prefab prefab("HubCanvas", Build);
    return prefab;
}

}  // namespace HubCanvas
