#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "effects/EffectPools.h"
#include "opponents/Vehicle.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "play/EnemyWave.h"
#include "play/LevelOutcome.h"
#include "play/RoadLoop.h"
#include "play/ScoreLabelPool.h"
#include "state/LevelState.h"

// The level: builds the road, the player's vehicle with its gun and the parked enemy
// pool when the scene starts; every frame it scrolls the road (RoadLoop), runs the wave
// (EnemyWave) and watches for the win (LevelOutcome); hits pay through floating cash labels
// (ScoreLabelPool).
class GamePlay : public LevelState {
public:
    // --- scene values and level state, in declared order
    lf::ClipRef bgMusic;
    lf::Template roadPrefab;
    lf::Template roadPrefab222;
    std::vector<lf::Template> oppVehiclePrefab;
    // Kinds the level always brings: one slot each, right after the first.
    std::vector<lf::Template> sureVehiclePrefab;
    std::vector<lf::Template> plrVehiclePrefab;
    std::vector<Vehicle> opponents;
    Vehicle player;
    lf::Ref<lf::SoundSource> backgroungMusic;
    lf::Ref<lf::Transform> road_111;
    lf::Ref<lf::Transform> road_222;
    std::vector<float> trackX;
    std::vector<int> trackCount;
    // currSpeed and resetGunPosFlag are LevelState's: the vehicles and the gun read them.
    float actualCurrSpeed = 0;
    int maxZ = 65;
    float speed = 0;
    static inline float distance = 0;
    float roadChangeDistance = 0;
    int roadChangeFlag = 0;
    static inline int isPaused = 0;
    int fontSize = 0;
    int selectedVehicle = 0;
    int requiredKeys = 0;
    static inline float deltaTimeBackUp = 0.025f;
    static inline int avialableEnemies = 0;
    static inline lf::Ref<GamePlay> delegateObj;
    static inline int deadEnemies = 0;
    int spawnEnemies = 0;
    int totalEnemies = 0;
    int maxEnemiesOnGround = 0;
    lf::Template scoreLablePrefab;
    int waveScore = 0;
    std::vector<lf::Ref<lf::SceneObject>> popUpList;
    // When the level began, in game seconds: the result screen shows the time it took.
    float levelStartTime = 0;

    // One step of the road loop: both segments move back; a segment that has passed
    // completely goes to the far end of the other one.
    void moveRoads();
    // Puts the first parked slot on a lane far down the road, behind the lane's leader.
    void spawnOpponent();
    // Drives approaching slots, hands them over at z 160, frees slots past z 240.
    void moveOpponents();

    // The win: stores the cash, the won result and the next level, and a second later
    // tells the hub the level is won.
    lf::Routine PlayerWin();
    // The countdown back into play after a purchase: a message, then "3", "2", "1",
    // "G0 !" half a second each, then the player is back in action.
    lf::Routine ResumeGame(int type);
    void OnSuccessfulPurchase();
    // Buys cash pack 1 from inside the level, marked as an in-play request.
    void BuyInApp();
    // Leaves a lost level for the gun shop, under the loading image.
    void CheckBalanceToRestart(int type);
    // A floating cash label worth `score` for a hit; the cash is paid out at once.
    void ScoreLabel(int score, glm::vec3 pos) override;
    void CountKill() override;
    lf::SceneObject& SpawnCarEffect(const lf::Template& effect, glm::vec3 at) override;
    void LaunchPopUpFromPool(int scoreToAdd, const std::string& scoreString);
    void CreateNewPopUp(int scoreToAdd, const std::string& scoreString);
    void LauchOnScreen(lf::SceneObject& popUp, int score, const std::string& scoreString);
    // The four lines of the win panel.
    static std::string FinalLabel(int kills, int bulletsUsed, int levelCash, int totalCash);

    // The live level's wave: counters, lanes and every slot.
    static nlohmann::ordered_json DumpLevel();

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;
    // Level teardown: the cash earned is kept when the level is left.
    void OnRemoved() override;

private:
    void SetUpLevel();
    EffectPools& CarEffects();
    // Car effects made ahead of play, for each kind of car the level parked.
    void StockCarEffects();
    void ShowSelectedGun();
    void StartLevelMusic();
    bool Frozen() const;

    RoadLoop roads_{*this};
    EnemyWave wave_{*this};
    LevelOutcome outcome_{*this};
    ScoreLabelPool labels_{*this};
    std::unique_ptr<EffectPools> carEffects_;
};

// The z length of a vehicle slot's body: the size of its visible body's render bounds.
float BodyLength(const Vehicle& slot);
// Lights or darkens a car's lamps: head lamps, tail lights and indicators.
void SetLamps(lf::Transform& body, bool lit);

// The z length of a road segment: the size of its collider's bounds.
float RoadLength(const lf::Transform& road);
