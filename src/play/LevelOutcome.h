#pragma once

#include <string>

#include "platform/core/Routine.h"

class GamePlay;

// How a level ends or goes on: the win, the countdown back into play after bullets or cash
// are bought, and the way out of a lost level.
class LevelOutcome {
public:
    explicit LevelOutcome(GamePlay& level) : level_(level) {}

    // Stores the cash, the won result and the next level; a second later the level is won.
    lf::Routine Win();
    // A message, then "3", "2", "1", "G0 !" half a second each; then the player is back.
    lf::Routine Resume(int type);
    void BuyInApp();
    void LeaveForGunShop();

    // The four lines of the win panel.
    static std::string FinalLabel(int kills, int bulletsUsed, int levelCash, int totalCash);

private:
    GamePlay& level_;
};
