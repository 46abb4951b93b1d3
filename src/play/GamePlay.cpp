#include "play/GamePlay.h"

#include <string>

#include "opponents/Links.h"
#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "state/Monitor.h"
#include "state/StatDump.h"
#include "state/StoredKeys.h"

float RoadLength(const lf::Transform& road) {
    auto* collider = road.gameObject().GetComponent<lf::Collider>();
    return collider ? collider->bounds().size.z : 0.0f;
}

void GamePlay::Awake() {
    delegateObj = this;
    Monitor::gameStatus = 1;
}

void GamePlay::Start() { SetUpLevel(); }

void GamePlay::SetUpLevel() {
    lf::Engine& e = engine();
    lf::Settings& settings = e.Get<lf::Settings>();

    Monitor::shootFlag = 0;
    Monitor::deductOutOfAmmoScore = 0;
    Monitor::outOfAmmoScore = 0;
    resetGunPosFlag = 0;
    waveScore = 0;
    Monitor::isBuyRutimeBulletPressed = 0;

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

    road_111 = e.Instantiate(roadPrefab, {0, 0, 2}).transform();
    road_111->SetPosition({0, 0, 2});
    road_222 = e.Instantiate(roadPrefab, {0, 0, 2}).transform();
    glm::vec3 first = road_111->position();
    road_222->SetPosition({first.x, first.y, first.z + RoadLength(*road_111) - speed});

    if (!plrVehiclePrefab.empty()) {
        player.body = e.Instantiate(plrVehiclePrefab[0], {0, 0, 210}).transform();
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
        gunModel->gameObject().SetActive(false);
        if (selected == i + 1) {
            gunModel->gameObject().SetActive(true);
            Monitor::gun = gunModel;
        }
    }
}

void GamePlay::ParkEnemyPool() {
    lf::Engine& e = engine();
    lf::GameObject& pool = e.CreateObject("Opponents");
    for (Vehicle& slot : opponents) {
        if (oppVehiclePrefab.empty()) break;
        int model = e.random().Range(0, static_cast<int>(oppVehiclePrefab.size()));
        lf::GameObject& body = e.Instantiate(oppVehiclePrefab[model], {0, -4.44f, 250});
        body.transform().SetParent(&pool.transform());
        slot.body = body.transform();
        slot.blinkCount = 0;
        slot.tag = 0;
        // Parked enemies keep their lamps dark.
        if (auto* links = body.GetComponent<Links>(); links && links->rightIndicator) {
            for (lf::Transform* lamp : {links->rightIndicator.Get(), links->leftIndicator.Get(),
                                        links->taleLights.Get()})
                if (lamp)
                    for (auto* r : lamp->gameObject().GetComponentsInChildren<lf::MeshRenderer>(true))
                        r->SetEnabled(false);
        }
    }
}

void GamePlay::StartLevelMusic() {
    if (auto* own = GetComponent<lf::AudioSource>()) own->SetVolume(1);
    // Ready to loop, but the music player decides when the level's music plays.
    auto& music = gameObject().AddComponent<lf::AudioSource>();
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

void GamePlay::Update() {
    if (Frozen()) return;
    moveRoads();
    actualCurrSpeed = speed;
    currSpeed = speed * engine().time().deltaTime() * 60;
}

void GamePlay::moveRoads() {
    if (!road_111 || !road_222) return;
    road_111->Translate({0, 0, -currSpeed}, lf::Space::World);
    road_222->Translate({0, 0, -currSpeed}, lf::Space::World);
    float l1 = RoadLength(*road_111);
    if (road_111->position().z < -l1) {
        glm::vec3 other = road_222->position();
        road_111->SetPosition({other.x, other.y, other.z + RoadLength(*road_222)});
    }
    float l2 = RoadLength(*road_222);
    if (road_222->position().z < -l2) {
        glm::vec3 other = road_111->position();
        road_222->SetPosition({other.x, other.y, other.z + RoadLength(*road_111)});
    }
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
