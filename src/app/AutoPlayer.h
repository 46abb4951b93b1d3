#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/ScreenReader.h"

namespace lf {
class Engine;
class Input;
}  // namespace lf

// A player bot. Each frame, before the engine steps, it looks at the last frame as a person
// would (ReadScreen) and answers with a person's input: taps on what it reads, a finger that
// drags to aim at the nearest car, a thumb held on the fire button. It plays from the main
// menu through the gun shop and the map into level after level, until the last level is clear,
// it cannot clear a level or it is stuck on a screen.
class AutoPlayer {
public:
    struct Options {
        // Scales the aim error: 1 is the bot's own hand, 0.5 twice the error.
        float accuracy = 1;
        int lastLevel = 20;
        // Losses allowed on one level before the run counts it as not clearable.
        int triesPerLevel = 3;
        std::uint64_t seed = 1;
    };
    struct LevelRecord {
        int level = 0;
        bool won = false;
        std::string kills, bullets, cash;
        double seconds = 0;
    };

    explicit AutoPlayer(Options options);

    // Looks at the screen and injects this frame's input for the next step.
    void Act(lf::Engine& engine);
    bool finished() const { return finished_; }
    // Every level up to the last one cleared.
    bool cleared() const { return cleared_; }
    const std::vector<LevelRecord>& records() const { return records_; }
    std::string Summary() const;
    // Why the run stopped early, with what was on the screen then; empty when it did not.
    const std::string& stuckReason() const { return stuck_; }

private:
    void OnMenu(const SeenScreen& seen);
    void OnShop(const SeenScreen& seen);
    void OnLevel(lf::Engine& engine, const SeenScreen& seen, int level);
    bool AnswerDialogs(const SeenScreen& seen);
    void Fight(const SeenScreen& seen, double now);
    void EndLevel(int level, bool won, double now);
    // A short tap at the middle of a piece; false when it is not there.
    bool Tap(const SeenScreen::Piece* piece);
    bool TapText(const SeenScreen& seen, const char* words) { return Tap(seen.FindText(words)); }
    // A tap has gone down (not only been lined up while its button settles).
    bool tapping() const { return tapFrames_ > 0; }
    void LiftAimAndFire();
    float Gauss();
    float Uniform();
    void Finish(bool cleared, const std::string& why);

    Options options_;
    lf::Input* input_ = nullptr;
    std::uint64_t rng_;
    // LANEFIRE_AUTOPLAY_TRACE set: every tap and every new screen is printed.
    bool trace_ = false;
    int traceFrames_ = 0;
    bool finished_ = false;
    bool cleared_ = false;
    std::string stuck_;
    std::vector<LevelRecord> records_;

    // A tap in progress: the finger stays down a few frames, then the bot waits as a person
    // does before the next one.
    int tapFrames_ = 0;
    int waitFrames_ = 0;
    glm::vec2 tapAt_{0};
    glm::vec2 settling_{-1, -1};
    int settledFrames_ = 0;

    // The aiming finger, the thumb on the fire button, the car being aimed at.
    bool aimDown_ = false;
    glm::vec2 aimAt_{0};
    bool fireDown_ = false;
    std::optional<glm::vec2> target_;
    double reactUntil_ = 0;
    glm::vec2 aimError_{0};
    float lowestBarrel_ = 1e9f;
    std::string heldClip_;
    double clipSince_ = 0;

    // Where the run is.
    std::string scene_;
    int level_ = 0;
    double levelStart_ = 0;
    bool levelOver_ = false;
    int losses_ = 0;
    int shopSteps_ = 0;
    enum class ShopPhase { buyGun, select, bullets, play };
    ShopPhase shopPhase_ = ShopPhase::buyGun;
    int gunTries_ = 0;
    int packsBought_ = 0;
    std::string lastKills_;
    std::string hudKills_, hudBullets_, hudCash_;
    double lastChange_ = 0;
};
