#include "play/GamePlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "monetisation/JCBridge.h"
#include "opponents/EnemyCollision.h"
#include "opponents/EngagedMovement.h"
#include "opponents/Links.h"
#include "opponents/MoveOpponent.h"
#include "opponents/RollOn.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshDrawer.h"
#include "platform/settings/Settings.h"
#include "state/MenuSceneLoad.h"
#include "state/Monitor.h"
#include "state/StatDump.h"
#include "state/StoredKeys.h"

float RoadLength(const lf::Transform& road) {
    auto* collider = road.object().Find<lf::Collider>();
    return collider ? collider->bounds().size.z : 0.0f;
}

float BodyLength(const Vehicle& slot) {
    if (!slot.body) return 0;
    auto* links = slot.body->object().Find<Links>();
    if (!links || !links->actualBody) return 0;
    auto* r = links->actualBody->object().Find<lf::MeshDrawer>();
    return r ? r->bounds().size.z : 0.0f;
}

void SetLamps(lf::Transform& body, bool lit) {
    auto* links = body.object().Find<Links>();
    if (!links) return;
    for (lf::Transform* lamp : {links->headLights.Get(), links->taleLights.Get(),
                                links->rightIndicator.Get(), links->leftIndicator.Get()}) {
        if (!lamp) continue;
        // Indicators stay dark on the road: nobody here is turning politely.
        bool on = lit && lamp != links->rightIndicator.Get() && lamp != links->leftIndicator.Get();
        for (auto* r : lamp->object().FindAllInChildren<lf::MeshDrawer>(true)) r->SetEnabled(on);
    }
}

void GamePlay::SetUp() {
    delegateObj = this;
    Monitor::gameStatus = 1;
}

void GamePlay::StartStep() {
    SetUpLevel();
}

void GamePlay::SetUpLevel() {
    lf::Engine& e = engine();
    lf::Settings& settings = e.Get<lf::Settings>();

    Monitor::shootFlag = 0;
    Monitor::deductOutOfAmmoScore = 0;
    Monitor::outOfAmmoScore = 0;
    resetGunPosFlag = 0;
    waveScore = 0;
    Monitor::isBuyRutimeBulletPressed = 0;
    if (Monitor* hub = Monitor::delegateObject.Get()) {
        if (lf::UiText* resume = hub->resumeText.Get()) resume->object().SetActiveFlag(false);
        // A level starts clear: the loading image of the way in goes, as do old dialogs.
        hub->OffAllAlerts();
    }

    levelStartTime = e.time().time();
    selectedVehicle = settings.GetInt(StoredKeys::selectedCar, 1);
    isPaused = 0;
    requiredKeys = 1;
    deadEnemies = 0;
    spawnEnemies = 0;
    avialableEnemies = 0;

    trackX = {0, -3.5f, -1, 1, 3.5f};
    trackCount = {0, 0, 0, 0, 0};
    speed = 0.5f;
    roadChangeDistance = 1;

    road_111 = e.Spawn(roadPrefab, {0, 0, 2}).transform();
    road_111->SetPosition({0, 0, 2});
    road_222 = e.Spawn(roadPrefab, {0, 0, 2}).transform();
    glm::vec3 first = road_111->position();
    road_222->SetPosition({first.x, first.y, first.z + RoadLength(*road_111) - speed});

    if (!plrVehiclePrefab.empty()) {
        player.body = e.Spawn(plrVehiclePrefab[0], {0, 0, 210}).transform();
        ShowSelectedGun();
        Monitor::transformOfPlayer = player.body;
        transform().SetParent(player.body.Get());
        glm::vec3 own = transform().position();
        transform().SetPosition({own.x, 0.0256f, 210});
        glm::vec3 p = player.body->position();
        player.body->SetPosition({0, road_111->position().y, p.z});
    }

    ParkEnemyPool();
    StartLevelMusic();

    Monitor::score = settings.GetInt(StoredKeys::availableBalance, 0);
    Monitor::enemiesLabel =
        "Enemies Killed : " + std::to_string(deadEnemies) + "/" + std::to_string(totalEnemies);
    isPaused = settings.GetInt(StoredKeys::selectedLevel) == 1 ? 1 : 0;
    fontSize = e.screen().height * 24 / 768;
    Log("Gameplay GameStatus" + std::to_string(Monitor::gameStatus));
}

void GamePlay::ShowSelectedGun() {
    lf::Transform* guns = player.body->Find("GunsParent");
    if (!guns) return;
    int selected = engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun);
    for (int i = 0; i < guns->childCount(); ++i) {
        lf::Transform* gunModel = guns->GetChild(i);
        gunModel->object().SetActiveFlag(false);
        if (selected == i + 1) {
            gunModel->object().SetActiveFlag(true);
            Monitor::gun = gunModel;
        }
    }
}

void GamePlay::ParkEnemyPool() {
    lf::Engine& e = engine();
    lf::SceneObject& pool = e.CreateObject("Opponents");
    for (Vehicle& slot : opponents) {
        if (oppVehiclePrefab.empty()) break;
        int model = e.random().Range(0, static_cast<int>(oppVehiclePrefab.size()));
        lf::SceneObject& body = e.Spawn(oppVehiclePrefab[model], {0, -4.44f, 250});
        body.transform().SetParent(&pool.transform());
        slot.body = body.transform();
        slot.blinkCount = 0;
        slot.tag = 0;
        // Parked enemies keep their lamps dark.
        SetLamps(body.transform(), false);
        // All parked in one spot: their volumes stay out of the physics world until they
        // drive, so the pool does not report touching itself.
        if (auto* volume = body.Find<lf::Collider>()) volume->SetEnabled(false);
        if (auto* look = body.Find<EnemyCollision>()) look->enmActiveFlag = 0;
    }
}

void GamePlay::StartLevelMusic() {
    if (auto* own = Find<lf::SoundSource>()) own->SetVolume(1);
    // Ready to loop, but the music player decides when the level's music plays.
    auto& music = object().Add<lf::SoundSource>();
    music.SetLoop(true);
    music.SetPlayOnAwake(true);
    music.SetClip(bgMusic);
    music.SetVolume(1);
    music.SetPitch(1);
    backgroungMusic = music;
}

bool GamePlay::Frozen() const {
    using PS = Monitor::PlayerStatus;
    PS s = Monitor::playerStatus;
    return s == PS::win || s == PS::deActived || s == PS::zeroAmmo || s == PS::tempHalt;
}

void GamePlay::FrameStep() {
    if (Monitor::isBuyRutimeBulletPressed == 3) {
        Monitor::isBuyRutimeBulletPressed = 4;
        StartRoutine(ResumeGame(1));
    }
    if (Frozen()) return;
    using PS = Monitor::PlayerStatus;
    if (deadEnemies >= totalEnemies && Monitor::gameStatus == 1 &&
        Monitor::playerStatus == PS::actived) {
        Monitor::gameStatus = -1;
        Monitor::alertStatus = 11111;
        StartRoutine(PlayerWin());
    }
    moveRoads();
    moveOpponents();
    if (isPaused == 0 && spawnEnemies < totalEnemies && avialableEnemies < maxEnemiesOnGround)
        spawnOpponent();
    actualCurrSpeed = speed;
    currSpeed = speed * engine().time().frameTime() * 60;
}

void GamePlay::moveRoads() {
    if (!road_111 || !road_222) return;
    road_111->Translate({0, 0, -currSpeed}, lf::Space::World);
    road_222->Translate({0, 0, -currSpeed}, lf::Space::World);
    float l1 = RoadLength(*road_111);
    if (road_111->position().z < -l1) {
        glm::vec3 other = road_222->position();
        road_111->SetPosition({other.x, other.y, other.z + RoadLength(*road_222)});
        // The segment now under the vehicles carries the wrecks' start effects.
        if (road_111->position().z >= 118) {
            RollOn::road1 = road_111;
            RollOn::road2 = nullptr;
        }
        if (road_222->position().z >= 118) {
            RollOn::road2 = road_222;
            RollOn::road1 = nullptr;
        }
    }
    float l2 = RoadLength(*road_222);
    if (road_222->position().z < -l2) {
        glm::vec3 other = road_111->position();
        road_222->SetPosition({other.x, other.y, other.z + RoadLength(*road_111)});
    }
}

const Vehicle* GamePlay::LaneLeader(int lane) const {
    const Vehicle* leader = nullptr;
    for (const Vehicle& v : opponents)
        if (v.track == lane && v.body &&
            (!leader || v.body->position().z > leader->body->position().z))
            leader = &v;
    return leader;
}

const Vehicle* GamePlay::RearmostApproaching(int lane) const {
    const Vehicle* rear = nullptr;
    for (const Vehicle& v : opponents)
        if (v.tag == 1 && v.track == lane && v.body &&
            (!rear || v.body->position().z < rear->body->position().z))
            rear = &v;
    return rear;
}

float GamePlay::SpawnZBehind(const Vehicle& leader, const Vehicle& slot) {
    float ll = BodyLength(leader), ln = BodyLength(slot);
    float gap = engine().random().Range(15 - distance + 25, 15 - distance + 55);
    // At high road speed the gap stretches with it.
    float k = std::max(1.5f * currSpeed, 1.0f);
    float z = leader.body->position().z - (ll / 2 + ln / 2) * 2 - gap * k;
    z = std::min(z, static_cast<float>(maxZ));
    return std::max(z, -50.0f);
}

bool GamePlay::LaneTaken(int lane, float z, const Vehicle& slot) const {
    float ln = BodyLength(slot);
    for (const Vehicle& v : opponents)
        if (&v != &slot && v.tag == 1 && v.track == lane && v.body &&
            std::abs(v.body->position().z - z) < (BodyLength(v) + ln) / 2 + 1)
            return true;
    return false;
}

void GamePlay::spawnOpponent() {
    Vehicle* slot = nullptr;
    for (Vehicle& v : opponents)
        if (v.tag == 0 && v.body) {
            slot = &v;
            break;
        }
    if (!slot) return;
    lf::Random& random = engine().random();
    int lane = 0;
    do lane = random.Range(1, 5);
    while (trackCount[lane] > 5);

    float laneSpeed = 0, z = 0;
    if (trackCount[lane] == 0) {
        laneSpeed = random.Range(0.5f, 1.0f);
        z = static_cast<float>(maxZ);
    } else {
        const Vehicle* leader = LaneLeader(lane);
        if (!leader) leader = slot;
        laneSpeed = leader->speed;
        z = SpawnZBehind(*leader, *slot);
        // The leader is the car furthest up the lane, so the spot behind it may already
        // hold a queued car, and at the -50 floor cars would stack. Then the newcomer
        // joins the back of the queue, or waits for a later frame if even that is full.
        if (LaneTaken(lane, z, *slot)) {
            if (const Vehicle* rear = RearmostApproaching(lane)) z = SpawnZBehind(*rear, *slot);
            if (LaneTaken(lane, z, *slot)) return;
        }
    }

    slot->tag = 1;
    lf::Transform& body = *slot->body;
    if (auto* look = body.object().Find<EnemyCollision>()) look->enmActiveFlag = 1;
    if (auto* roll = body.object().Find<RollOn>()) roll->isDead = 0;
    body.SetRotation(glm::quat(1, 0, 0, 0));
    body.object().SetActiveFlag(true);
    if (auto* volume = body.object().Find<lf::Collider>()) volume->SetEnabled(true);
    SetLamps(body, true);
    slot->blinkCount = 0;
    slot->collisionCount = 0;
    slot->overtakeFlag = 0;
    slot->speed = laneSpeed;
    body.SetPosition({trackX[lane], 0, z});
    slot->track = lane;
    trackCount[lane] += 1;
    avialableEnemies += 1;
    spawnEnemies += 1;
}

void GamePlay::moveOpponents() {
    for (Vehicle& slot : opponents) {
        if (!slot.body) continue;
        lf::Transform& body = *slot.body;
        if (slot.tag == 1) {
            glm::vec3 p = body.position();
            if (p.z >= 160) {
                if (EngagedMovement::Engage(body.object())) slot.tag = 2;
            } else if (auto* look = body.object().Find<EnemyCollision>();
                       look && look->enmActiveFlag == 1) {
                // Per frame, not per second: an approach speed is a travel per frame.
                body.SetPosition({p.x, 0, p.z + slot.speed});
            }
        }
        if (slot.tag == 2 && body.position().z > 240) {
            if (slot.track >= 1 && slot.track < static_cast<int>(trackCount.size()))
                trackCount[slot.track] -= 1;
            EngagedMovement::Disengage(body.object());
            slot.tag = 0;
            SetLamps(body, false);
        }
    }
}

lf::Routine GamePlay::PlayerWin() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    settings.SetInt(StoredKeys::availableBalance, Monitor::score - Monitor::deductOutOfAmmoScore);
    settings.SetInt(StoredKeys::continueStatus, 1);
    std::string num;
    for (char c : engine().activeSceneName())
        if (c >= '0' && c <= '9') num += c;
    int levelNumber = num.empty() || num.size() > 4 ? 0 : std::stoi(num);
    // A level entered with no stored level (straight into its scene) still moves the
    // player on past itself, not back to level 1.
    int stored = settings.GetInt(StoredKeys::selectedLevel);
    settings.SetInt(StoredKeys::selectedLevel, (stored >= 1 ? stored : levelNumber) + 1);
    co_await lf::Seconds{1};
    Monitor::shootFlag = 0;
    Monitor::playerStatus = Monitor::PlayerStatus::win;
    Monitor::timeTaken = static_cast<int>((engine().time().time() - levelStartTime) * 100);
    Monitor::gameStatus = 21;
    Monitor::finalLabel = FinalLabel(deadEnemies, Monitor::bulletUSed, waveScore, Monitor::score);
}

lf::Routine GamePlay::ResumeGame(int type) {
    engine().time().SetTimeScale(1);
    Monitor* hub = Monitor::delegateObject.Get();
    // The dialog that stopped play (and its dim) goes as the countdown begins.
    if (hub) hub->OffAllAlerts();
    lf::UiText* text = hub ? hub->resumeText.Get() : nullptr;
    // Sized against the overlay's design width: the canvas scales it to the screen.
    constexpr int kDesignWidth = 1280;
    auto show = [text](const std::string& what, int size) {
        if (!text) return;
        if (!what.empty()) text->text = what;
        text->fontSize = size;
    };
    if (text) text->object().SetActiveFlag(true);
    show(type == 1   ? "Purchase Sucessful !"
         : type == 2 ? "Be Ready !"
                     : "",
         kDesignWidth * 30 / 1024);
    co_await lf::Seconds{0.6f};
    int t = 3;
    show("3", kDesignWidth * 80 / 1024);
    co_await lf::Seconds{0.5f};
    while (true) {
        t -= 1;
        if (t < 0) break;
        show(t > 0 ? std::to_string(t) : "G0 !", kDesignWidth * 80 / 1024);
        co_await lf::Seconds{0.5f};
    }
    if (text) text->object().SetActiveFlag(false);
    Monitor::playerStatus = Monitor::PlayerStatus::actived;
    Monitor::displayLowAmmoFlag = 0;
    Monitor::isBuyRutimeBulletPressed = 0;
}

void GamePlay::OnRemoved() {
    Log("Monitor.score " + std::to_string(Monitor::score));
    if (Monitor::score > 0)
        engine().Get<lf::Settings>().SetInt(StoredKeys::availableBalance, Monitor::score);
}

void GamePlay::BuyInApp() {
    Monitor::alertStatus = 1;
    JCBridge::inAppRequest = 1;
    JCBridge::BuyInAppNumber(1);
}

void GamePlay::OnSuccessfulPurchase() {
    StartRoutine(ResumeGame(1));
    engine().time().SetTimeScale(1);
    Monitor::alertStatus = 0;
}

void GamePlay::CheckBalanceToRestart(int /*type*/) {
    Monitor::alertStatus = 1;
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->activateLoading();
    Monitor::gameStatus = 0;
    LoadMenuScene(engine(), "GunSelection");
}

std::string GamePlay::FinalLabel(int kills, int bulletsUsed, int levelCash, int totalCash) {
    return "Enemies Killed\t:\t" + std::to_string(kills) + "\nBullets Used\t\t:\t" +
           std::to_string(bulletsUsed) + "\nLevel Cash\t\t\t:\t" + std::to_string(levelCash) +
           "\nTotal Cash\t\t\t:\t" + std::to_string(totalCash);
}

void GamePlay::ScoreLabel(int score, glm::vec3 /*pos*/) {
    if (popUpList.empty())
        CreateNewPopUp(score, "");
    else
        LaunchPopUpFromPool(score, "");
}

void GamePlay::LaunchPopUpFromPool(int scoreToAdd, const std::string& scoreString) {
    for (const auto& popUp : popUpList)
        if (popUp && !popUp->activeFlag()) {
            LauchOnScreen(*popUp, scoreToAdd, scoreString);
            return;
        }
    CreateNewPopUp(scoreToAdd, scoreString);
}

void GamePlay::CreateNewPopUp(int scoreToAdd, const std::string& scoreString) {
    // A label without its template still pays: the cash is the point, the label the show.
    if (!scoreLablePrefab) {
        Monitor::score += scoreToAdd;
        Monitor::outOfAmmoScore += scoreToAdd;
        waveScore += scoreToAdd;
        return;
    }
    // On the HUD, so a label is drawn with it: under the panels and dialogs, and put away
    // with the HUD while they are up.
    Monitor* hub = Monitor::delegateObject.Get();
    lf::Transform* parent = nullptr;
    if (hub)
        parent = hub->gameplayInterface ? &hub->gameplayInterface->transform() : &hub->transform();
    lf::SceneObject& popUp = engine().Spawn(scoreLablePrefab, parent);
    LauchOnScreen(popUp, scoreToAdd, scoreString);
    popUpList.push_back(popUp);
}

void GamePlay::LauchOnScreen(lf::SceneObject& popUp, int score,
                             const std::string& /*scoreString*/) {
    popUp.SetActiveFlag(true);
    Monitor::score += score;
    Monitor::outOfAmmoScore += score;
    waveScore += score;
    if (popUp.transform().childCount() == 0) return;
    auto* text = popUp.transform().GetChild(0)->object().Find<lf::UiText>();
    if (!text) return;
    text->text = "+ " + std::to_string(score);
    static constexpr glm::vec4 kColours[] = {{0, 0, 0, 1},          {1, 0, 1, 1}, {0, 1, 0, 1},
                                             {1, 0.92f, 0.016f, 1}, {1, 0, 0, 1}, {0, 1, 1, 1},
                                             {1, 1, 1, 1}};
    text->color = kColours[engine().random().Range(1, 8) - 1];
}

void GamePlay::ResetStatics() {
    currSpeed = 0;
    distance = 0;
    isPaused = 0;
    deltaTimeBackUp = 0.025f;
    avialableEnemies = 0;
    delegateObj = nullptr;
    deadEnemies = 0;
    resetGunPosFlag = 0;
}

nlohmann::ordered_json GamePlay::DumpStatics() {
    StatDump d;
    d.Add("currSpeed", currSpeed);
    d.Add("distance", distance);
    d.Add("isPaused", isPaused);
    d.Add("deltaTimeBackUp", deltaTimeBackUp);
    d.Add("avialableEnemies", avialableEnemies);
    d.Add("delegateObj", delegateObj);
    d.Add("deadEnemies", deadEnemies);
    d.Add("resetGunPosFlag", resetGunPosFlag);
    return d.Take();
}

nlohmann::ordered_json GamePlay::DumpLevel() {
    GamePlay* level = delegateObj.Get();
    if (!level) return nullptr;
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const Vehicle& v : level->opponents) {
        nlohmann::ordered_json slot;
        slot["tag"] = v.tag;
        slot["track"] = v.track;
        slot["speed"] = StatDump::Decimal(v.speed);
        if (v.body) {
            glm::vec3 p = v.body->position();
            slot["model"] = v.body->object().name;
            slot["position"] = {StatDump::Decimal(p.x), StatDump::Decimal(p.y),
                                StatDump::Decimal(p.z)};
            slot["length"] = StatDump::Decimal(BodyLength(v));
            if (auto* move = v.body->object().Find<MoveOpponent>()) {
                glm::vec3 t = move->moveTarget();
                slot["moveTarget"] = {StatDump::Decimal(t.x), StatDump::Decimal(t.y),
                                      StatDump::Decimal(t.z)};
            }
            if (auto* look = v.body->object().Find<EnemyCollision>())
                slot["enmActiveFlag"] = look->enmActiveFlag;
        }
        slots.push_back(slot);
    }
    StatDump d;
    d.Add("spawnEnemies", level->spawnEnemies);
    d.Add("totalEnemies", level->totalEnemies);
    d.Add("maxEnemiesOnGround", level->maxEnemiesOnGround);
    d.Add("trackX", level->trackX);
    d.Add("trackCount", level->trackCount);
    d.Add("opponents", slots);
    return d.Take();
}
