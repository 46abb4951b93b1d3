/*
 * Takes damage off the vehicle's health and plays out the result over time. ReduceHealth either
 * flashes the overlay and then shakes the vehicle, or runs the death sequence, which moves
 * Monitor's gameStatus from ending to lost and at last marks the player deActived. Both paths
 * share the tween-based shake, which is skipped while too many tweens run on the object.
 */
#include "play/PlayerHealth.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/physics/Collider.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {
constexpr float kShakeTime = 0.75f;
}

void PlayerHealth::SetUp() {
    delegateObj = this;
    inPlay = this;
}

void PlayerHealth::StartStep() {
    if (healthBlinkerPrefab) {
        lf::SceneObject& blinker = Spawn(healthBlinkerPrefab, {0, 0, 0});
        const lf::Screen& screen = engine().screen();
        if (auto* picture = blinker.Find<lf::OverlayPicture>())
            picture->pixelArea = {0, 0, screen.width, screen.height};
        // Made once and kept switched off; hits only toggle it.
        blinker.SetActiveFlag(false);
        healthBlinker = blinker;
    }
    currentHealth = fullHealth;
    healthFraction = fullHealth / fullHealth;
}

// Four levels share a group: level 3 falls in group 1, level 4 in group 2. A price of 0 falls back
// to the nearest lower group that has one. With prices {0, 50, 80, 0}, level 12 gives group 4, is
// held to 3, and steps down to 2 for a price of 80. An empty table gives 0.
int PlayerHealth::RestartPriceOf(int level) {
    int group = level / 4 + 1;
    const auto& prices = Monitor::restartPrice;
    // A level past the table (or below it) costs what the last group costs.
    if (group < 1) group = 1;
    if (prices.empty()) return 0;
    if (group >= static_cast<int>(prices.size())) group = static_cast<int>(prices.size()) - 1;
    while (group > 0 && prices[static_cast<std::size_t>(group)] == 0) --group;
    return prices[static_cast<std::size_t>(group)];
}

lf::Routine PlayerHealth::ReduceHealth(float damage) {
    glm::vec3 targetPos(0);
    if (lf::Transform* player = Monitor::transformOfPlayer.Get()) {
        glm::vec3 size(0);
        if (auto* collider = Find<lf::Collider>()) size = collider->bounds().size;
        glm::vec3 p = player->position();
        // Half the collider's height up and just past its rear face: a depth of 4 puts the effect
        // 2.2 behind the position. Without a collider the size is zero and the position itself is
        // used.
        targetPos = {p.x, p.y + 0.5f * size.y, p.z - 0.55f * size.z};
    }
    currentHealth -= damage;
    if (currentHealth <= 0) {
        // A hit that lands once the death sequence is over stops here, so the sequence is not
        // played again.
        if (Monitor::playerStatus == Monitor::PlayerStatus::deActived) co_return;
        Monitor::gameStatus = GameStatus::ending;
        lf::Settings& settings = engine().Get<lf::Settings>();
        settings.SetInt(StoredKeys::continueStatus, -1);
        int lvl = settings.GetInt(StoredKeys::selectedLevel);
        int lvlPrice = RestartPriceOf(lvl);
        Monitor::str_restartPrice = std::to_string(lvlPrice);
        // Started on its own, not awaited, so the shake runs alongside the waits below.
        StartRoutine(ShakeEffect({2, 2, 2}));
        if (deadEffect) Spawn(deadEffect, targetPos);
        // Set outright because currentHealth may be negative: 10 left and 25 damage makes -15.
        healthFraction = 0;
        Monitor::shootFlag = 0;
        // The level counts as lost 1.25 s after the fatal hit, and the player as deActived a
        // second later.
        co_await lf::Seconds{1.25f};
        Monitor::gameStatus = GameStatus::lost;
        co_await lf::Seconds{1};
        Monitor::playerStatus = Monitor::PlayerStatus::deActived;
        co_return;
    }
    healthFraction = currentHealth / fullHealth;
    if (healthBlinker) healthBlinker->SetActiveFlag(true);
    co_await lf::Seconds{0.2f};
    if (healthBlinker) healthBlinker->SetActiveFlag(false);
    // Straightened first, so the new shake does not start from a leftover tilt.
    ResetAngles();
    StartRoutine(ShakeEffect({1.5f, 2, 2}));
}

lf::Routine PlayerHealth::ShakeEffect(glm::vec3 _value) {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    // Overlapping hits do not pile up rotations.
    if (tweens.Count(object()) > 1) co_return;
    Shake(_value);
    co_await lf::Seconds{kShakeTime};
    ResetAngles();
}

void PlayerHealth::Shake(glm::vec3 _value) {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    // Checked here as well, since Shake can be called without going through ShakeEffect. One
    // running tween is still let through.
    if (tweens.Count(object()) > 1) return;
    lf::TweenOptions shake;
    shake.time = kShakeTime;
    // A shake begun while another runs starts from the other's tilt and would end there;
    // each one ends with the vehicle straight. The tweens of this object stop with it.
    shake.onComplete = [this] { ResetAngles(); };
    tweens.ShakeRotation(object(), _value, std::move(shake));
}

void PlayerHealth::ResetAngles() {
    transform().SetLocalEulerAngles({0, 0, 0});
}

namespace {
[[maybe_unused]] const bool kPlayerHealthListed = GameStatics::Register(
    SharedFields("PlayerHealth")
        .Add(SHARED(PlayerHealth, delegateObj))
        .Hidden(SHARED(PlayerHealth, inPlay))
        .Live("currentHealth",
              [] {
                  // Health belongs to an object, not the class, so it is read through delegateObj;
                  // with no vehicle the value is null.
                  PlayerHealth* live = PlayerHealth::delegateObj.Get();
                  return live ? SharedFields::DumpValue(live->currentHealth) : nullptr;
              })
        .Live("healthFraction", [] {
            PlayerHealth* live = PlayerHealth::delegateObj.Get();
            return live ? SharedFields::DumpValue(live->healthFraction) : nullptr;
        }));
}  // namespace
