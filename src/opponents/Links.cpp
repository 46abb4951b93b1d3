#include "opponents/Links.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshDrawer.h"
#include "platform/settings/Settings.h"
#include "state/LevelState.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

void Links::StartStep() {
    selectedGun = engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun);
    if (materials.empty()) return;
    int b = engine().random().Range(0, static_cast<int>(materials.size()));
    if (actualBody)
        if (auto* r = actualBody->object().Find<lf::MeshDrawer>()) r->SetMaterial(materials[b]);
    // A wheel material list shorter than the paint list leaves the wheels as they are.
    if (!wheels || b >= static_cast<int>(wheelsmaterials.size())) return;
    for (lf::Transform* wheel : wheels->children())
        if (auto* r = wheel->object().Find<lf::MeshDrawer>()) r->SetMaterial(wheelsmaterials[b]);
}

void Links::FrameStep() {
    using PS = Monitor::PlayerStatus;
    PS s = Monitor::playerStatus;
    if (s == PS::deActived || s == PS::paused || s == PS::zeroAmmo || !wheels) return;
    // Per frame, not per second: the road speed is already a per-frame travel.
    for (lf::Transform* wheel : wheels->children())
        wheel->Rotate({1, 0, 0}, LevelState::currSpeed * 80, lf::Space::Self);
}
