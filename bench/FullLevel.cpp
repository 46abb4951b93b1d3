#include "FullLevel.h"

#include <cmath>
#include <string>

#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "weapons/FireBullets.h"

namespace {
// The gun of the full level: gun 7's model with the table's fastest fire rate (times
// `scale`), a clip and a reserve that last the whole run, and a damage that kills a car in a
// few hits, so bullets are always in flight, hits land and wrecks roll off while the wave
// keeps coming.
void StoreFiringGun(lf::Settings& s, int scale) {
    constexpr int kGun = 7;
    s.SetInt(StoredKeys::selectedGun, kGun);
    s.SetFloat(StoredKeys::damage_(kGun), 45);
    s.SetFloat(StoredKeys::fireRate(kGun), 16.0f * static_cast<float>(scale));
    s.SetFloat(StoredKeys::reloadDur(kGun), 2.2f);
    s.SetInt(StoredKeys::clipSize(kGun), 1 << 20);
    s.SetInt(StoredKeys::clipPack(kGun), 12);
    s.SetInt(StoredKeys::clipPrize(kGun), 90);
    s.SetInt(StoredKeys::availableBullets(kGun), 1 << 22);
}
}  // namespace

FullLevel::FullLevel(int scale, int level) {
    GameStatics::ResetAll();
    lf::Services services;
    services.log = std::make_unique<lf::CapturedLog>();
    engine_ = std::make_unique<lf::Engine>(std::move(services));
    static const GameContent content = GameContent::Load().value();
    RegisterGameScenes(engine_->scenes(), content);
    StoreFiringGun(engine_->Get<lf::Settings>(), scale);
    engine_->Get<lf::Settings>().SetInt("selectedLevel", level);
    engine_->LoadSceneNow("FirstScene");
    engine_->Step();
    engine_->LoadSceneNow("Level_" + std::to_string(level));
    level_ = GamePlay::delegateObj.Get();
    // The level builds and parks a car for each slot when it starts, in the first step.
    level_->opponents.resize(level_->opponents.size() * static_cast<std::size_t>(scale));
    engine_->Step();
    level_->maxEnemiesOnGround = static_cast<int>(level_->opponents.size());
    level_->totalEnemies = 1 << 30;
    if (FireBullets* button = FireBullets::delegateObj.Get()) button->SetEnabled(false);
    health_ = PlayerHealth::delegateObj.Get();
    if (health_) health_->fullHealth = health_->currentHealth = 1e6f;
}

FullLevel::~FullLevel() {
    engine_.reset();
    GameStatics::ResetAll();
}

void FullLevel::Step() {
    if (lf::Transform* aim = Monitor::gun.Get())
        aim->SetLocalEulerAngles({-12.0f, 15.0f * std::sin(0.02f * static_cast<float>(frame_)), 0});
    ++frame_;
    Monitor::shootFlag = 1;
    engine_->Step();
}

int FullLevel::HandOversDue() const {
    int due = 0;
    for (const Vehicle& v : level_->opponents) due += v.tag == 1 && v.body->position().z >= 160;
    return due;
}

int FullLevel::Count(int slotTag) const {
    int n = 0;
    for (const Vehicle& v : level_->opponents) n += v.tag == slotTag;
    return n;
}
