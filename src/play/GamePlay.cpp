/*
 * Runs one level from setup to removal. Setup resets the shared counters, places the player's car,
 * parks the enemy pool and stocks effects and labels, so that play can reuse them. Each frame then
 * checks for a finished purchase and for the win, moves the roads and enemies, and lets in a new
 * enemy if there is room. Roads, wave, score labels and outcome are handled by helper members, and
 * this class keeps the counters they share. Much of that state is static, on GamePlay and Monitor,
 * so setup must reset it before each level.
 */
#include "play/GamePlay.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "content/WarmStock.h"
#include "opponents/EnemyCollision.h"
#include "opponents/Links.h"
#include "opponents/MoveOpponent.h"
#include "opponents/MoveOpponent3.h"
#include "opponents/RollOn.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshDrawer.h"
#include "platform/settings/Settings.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StatDump.h"
#include "state/StoredKeys.h"

// Measured along z, the driving direction; a road without a collider counts as 0 long.
float RoadLength(const lf::Transform& road) {
    auto* collider = road.object().Find<lf::Collider>();
    return collider ? collider->bounds().size.z : 0.0f;
}

// Uses the mesh of the linked actualBody. If any link in that chain is missing the length is 0,
// and the wave then spaces the car by the gap alone.
float BodyLength(const Vehicle& slot) {
    if (!slot.body) return 0;
    auto* links = slot.body->object().Find<Links>();
    if (!links || !links->actualBody) return 0;
    auto* r = links->actualBody->object().Find<lf::MeshDrawer>();
    return r ? r->bounds().size.z : 0.0f;
}

static void AppendNumber(std::string& to, int n) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room. to_chars writes no terminator, hence the append by range.
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    to.append(digits, end);
}

// Runs as cars take and leave the road: walks the lamp's pieces without making a list.
static void SetShown(lf::Transform& piece, bool on) {
    piece.object().ForEachComponent<lf::MeshDrawer>([on](lf::MeshDrawer& r) { r.SetEnabled(on); });
    for (lf::Transform* child : piece.children()) SetShown(*child, on);
}

// Unlit darkens all four lamp groups; lit turns on only headLights and taleLights. Each lamp is
// switched with its whole subtree, and missing lamps are skipped.
void SetLamps(lf::Transform& body, bool lit) {
    auto* links = body.object().Find<Links>();
    if (!links) return;
    for (lf::Transform* lamp : {links->headLights.Get(), links->taleLights.Get(),
                                links->rightIndicator.Get(), links->leftIndicator.Get()}) {
        if (!lamp) continue;
        // Indicators stay dark on the road: nobody here is turning politely.
        bool on = lit && lamp != links->rightIndicator.Get() && lamp != links->leftIndicator.Get();
        SetShown(*lamp, on);
    }
}

// Built on first use, because its size comes from the number of opponents: 8 slots give 24, and an
// empty list still gives 3. Later changes to the list do not resize it.
EffectPools& GamePlay::CarEffects() {
    // A car dies once a life and rams now and then: a few of each effect per car cover the
    // ones still playing.
    constexpr std::size_t kPerCar = 3;
    if (!carEffects_)
        carEffects_ = std::make_unique<EffectPools>(
            engine(), kPerCar * std::max<std::size_t>(opponents.size(), 1));
    return *carEffects_;
}

lf::SceneObject& GamePlay::SpawnCarEffect(const lf::Template& effect, glm::vec3 at) {
    return CarEffects().Spawn(effect, at);
}

// Reads the bodies in the slots, so the pool must be parked first. If two car kinds share an
// explosion, its count is 2 and twice the per-kind amount is stocked.
void GamePlay::StockCarEffects() {
    // Each effect with the number of car kinds that leave it (kinds may share one).
    struct Use {
        const lf::Template* effect;
        std::size_t kinds;
    };
    std::vector<Use> uses;
    std::vector<const std::string*> kinds;
    auto count = [&uses](const lf::Template& effect) {
        if (!effect) return;
        // Effects are matched by name, so separate templates of the same name share one count.
        for (Use& u : uses)
            if (u.effect->name() == effect.name()) {
                ++u.kinds;
                return;
            }
        uses.push_back({&effect, 1});
    };
    Monitor* hub = Monitor::delegateObject.Get();
    for (const Vehicle& v : opponents) {
        lf::Transform* body = v.body.Get();
        if (!body) continue;
        const std::string& kind = body->object().name;
        // A car kind is known by its object's name, so several copies of one model count once. The
        // list points at the names in the scene, which must stay unchanged during this loop.
        if (std::any_of(kinds.begin(), kinds.end(),
                        [&](const std::string* k) { return *k == kind; }))
            continue;
        kinds.push_back(&kind);
        if (auto* roll = body->object().Find<RollOn>()) {
            count(roll->explosion);
            count(roll->blastEffect);
        }
        // Counted inside the loop, so the hub's one effect is stocked for each car kind.
        if (hub) count(hub->dashEffect);
    }
    for (const Use& u : uses)
        CarEffects().Stock(*u.effect, u.kinds * WarmStock::kCarEffectsPerKind);
}

void GamePlay::SetUp() {
    delegateObj = this;
    inPlay = this;
    Monitor::gameStatus = GameStatus::running;
}

void GamePlay::StartStep() {
    SetUpLevel();
}

// The order matters: counters and lanes are reset before anything is spawned, and the effects are
// stocked after the pool is parked.
void GamePlay::SetUpLevel() {
    lf::Engine& e = engine();
    lf::Settings& settings = e.Get<lf::Settings>();

    Monitor::shootFlag = 0;
    Monitor::deductOutOfAmmoScore = 0;
    Monitor::outOfAmmoScore = 0;
    resetGunPosFlag = 0;
    waveScore = 0;
    Monitor::isBuyRutimeBulletPressed = BulletPurchase::idle;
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

    // Lanes are numbered 1 to 4, matching the wave's random draw; entry 0 only fills the place so
    // that a lane number can be the index.
    trackX = {0, -3.5f, -1, 1, 3.5f};
    trackCount = {0, 0, 0, 0, 0};
    speed = 0.5f;
    roadChangeDistance = 1;

    roads_.Lay();

    if (!plrVehiclePrefab.empty()) {
        player.body = e.Spawn(plrVehiclePrefab[0], {0, 0, 210}).transform();
        ShowSelectedGun();
        Monitor::transformOfPlayer = player.body;
        // From here on this object rides along with the player's car.
        transform().SetParent(player.body.Get());
        glm::vec3 own = transform().position();
        transform().SetPosition({own.x, 0.0256f, 210});
        glm::vec3 p = player.body->position();
        player.body->SetPosition({0, road_111->position().y, p.z});
    }

    wave_.ParkPool();
    StockCarEffects();
    labels_.Stock(WarmStock::kScoreLabels);
    // Every car on the road may be swerving at once, a new swerve starting before the old
    // one has ended.
    MoveOpponent3::ReserveSwerves(2 * opponents.size());
    StartLevelMusic();

    // The score starts from the saved balance and is written back in OnRemoved, so it is a running
    // total and not this level's earnings.
    Monitor::score = settings.GetInt(StoredKeys::availableBalance, 0);
    // Written into the text's own memory: a kill makes no new string.
    std::string& label = Monitor::enemiesLabel;
    label.assign("Enemies Killed : ");
    AppendNumber(label, deadEnemies);
    label += '/';
    AppendNumber(label, totalEnemies);
    // On level 1 this holds back new enemies, since FrameStep spawns only while isPaused is 0.
    // Roads and cars already driving still move.
    isPaused = settings.GetInt(StoredKeys::selectedLevel) == 1 ? 1 : 0;
    // 24 at a height of 768, scaled in whole numbers: 1080 gives 25920 / 768 = 33. Multiplying
    // first keeps the fraction from being lost early.
    fontSize = e.screen().height * 24 / 768;
    Log("Gameplay GameStatus" + std::to_string(Monitor::gameStatus));
}

// The stored gun number counts from 1, so gun 2 is child 1. If no child matches, all guns stay
// hidden and Monitor::gun keeps its old value.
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

void GamePlay::StartLevelMusic() {
    // Looked up before the music source is added, so this can only be a source the object already
    // had.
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

// In these states FrameStep stops early: no win check, no movement, no spawning, and currSpeed
// keeps its last value.
bool GamePlay::Frozen() const {
    using PS = Monitor::PlayerStatus;
    PS s = Monitor::playerStatus;
    return s == PS::win || s == PS::deActived || s == PS::zeroAmmo || s == PS::tempHalt;
}

void GamePlay::FrameStep() {
    // Tested before the freeze, so a purchase made while the player is out of ammo can still start
    // the resume. The status moves on first, or the next frame would start a second routine.
    if (Monitor::isBuyRutimeBulletPressed == BulletPurchase::bought) {
        Monitor::isBuyRutimeBulletPressed = BulletPurchase::resuming;
        StartRoutine(ResumeGame(1));
    }
    if (Frozen()) return;
    using PS = Monitor::PlayerStatus;
    if (deadEnemies >= totalEnemies && Monitor::gameStatus == GameStatus::running &&
        Monitor::playerStatus == PS::actived) {
        // Leaving the running status makes the win routine start once, although the kill count
        // stays at its goal.
        Monitor::gameStatus = GameStatus::ending;
        Monitor::alertStatus = AlertStatus::keepOverlays;
        StartRoutine(PlayerWin());
    }
    moveRoads();
    moveOpponents();
    // spawnEnemies counts every car sent out in the level, avialableEnemies those not yet killed.
    // With a total of 20 and a limit of 5, a sixth car waits for a kill, and after 20 none follow.
    // At most one car enters per frame; if the wave finds no place, the counters stay as they are
    // and the next frame tries again.
    if (isPaused == 0 && spawnEnemies < totalEnemies && avialableEnemies < maxEnemiesOnGround)
        spawnOpponent();
    actualCurrSpeed = speed;
    // Travel per frame, scaled to 60 frames a second: speed 0.5 gives 0.5 at 60 and 1.0 at 30. It
    // is set after the moves, so the spawn gap above used the previous frame's value.
    currSpeed = speed * engine().time().frameTime() * 60;
}

void GamePlay::moveRoads() {
    roads_.Step();
}

void GamePlay::spawnOpponent() {
    wave_.SpawnOne();
}

void GamePlay::moveOpponents() {
    wave_.Move();
}

lf::Routine GamePlay::PlayerWin() {
    return outcome_.Win();
}

lf::Routine GamePlay::ResumeGame(int type) {
    return outcome_.Resume(type);
}

void GamePlay::OnRemoved() {
    Log("Monitor.score " + std::to_string(Monitor::score));
    // A score of 0 or less leaves the saved balance as it was.
    if (Monitor::score > 0)
        engine().Get<lf::Settings>().SetInt(StoredKeys::availableBalance, Monitor::score);
}

void GamePlay::BuyInApp() {
    outcome_.BuyInApp();
}

// Starts the resume directly, without going through the purchase status that FrameStep polls, and
// sets time running at normal speed again.
void GamePlay::OnSuccessfulPurchase() {
    StartRoutine(ResumeGame(1));
    engine().time().SetTimeScale(1);
    Monitor::alertStatus = AlertStatus::none;
}

void GamePlay::CheckBalanceToRestart(int /*type*/) {
    outcome_.LeaveForGunShop();
}

std::string GamePlay::FinalLabel(int kills, int bulletsUsed, int levelCash, int totalCash) {
    return LevelOutcome::FinalLabel(kills, bulletsUsed, levelCash, totalCash);
}

// The position is ignored; the label depends on the score alone.
void GamePlay::ScoreLabel(int score, glm::vec3 /*pos*/) {
    labels_.Launch(score);
}

// Call once per kill. The first counter makes room for another car, the second brings the win in
// FrameStep closer. The car's slot is not freed here but later, when the wave sees the wreck pass
// z 240.
void GamePlay::CountKill() {
    avialableEnemies -= 1;
    deadEnemies += 1;
    // Written into the text's own memory: a kill makes no new string.
    std::string& label = Monitor::enemiesLabel;
    label.assign("Enemies Killed : ");
    AppendNumber(label, deadEnemies);
    label += '/';
    AppendNumber(label, totalEnemies);
}

void GamePlay::LaunchPopUpFromPool(int scoreToAdd, const std::string& scoreString) {
    labels_.LaunchFromPool(scoreToAdd, scoreString);
}

void GamePlay::CreateNewPopUp(int scoreToAdd, const std::string& scoreString) {
    labels_.CreateNew(scoreToAdd, scoreString);
}

void GamePlay::LauchOnScreen(lf::SceneObject& popUp, int score,
                             const std::string& /*scoreString*/) {
    labels_.OnScreen(popUp, score);
}

nlohmann::ordered_json GamePlay::DumpLevel() {
    GamePlay* level = delegateObj.Get();
    // Without a level the view is a JSON null.
    if (!level) return nullptr;
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const Vehicle& v : level->opponents) {
        nlohmann::ordered_json slot;
        slot["tag"] = v.tag;
        slot["track"] = v.track;
        slot["speed"] = StatDump::Decimal(v.speed);
        // A slot without a body still gets an entry, with only tag, track and speed, so positions
        // in the array match the slot numbers.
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

namespace {
// These constants exist for their initialisers, which register the shared fields and the level
// view during static initialisation, without a call from elsewhere.
[[maybe_unused]] const bool kGamePlayListed =
    GameStatics::Register(SharedFields("GamePlay")
                              .Add(SHARED(GamePlay, currSpeed))
                              .Add(SHARED(GamePlay, distance))
                              .Add(SHARED(GamePlay, isPaused))
                              .Add(SHARED(GamePlay, deltaTimeBackUp))
                              .Add(SHARED(GamePlay, avialableEnemies))
                              .Add(SHARED(GamePlay, delegateObj))
                              .Add(SHARED(GamePlay, deadEnemies))
                              .Add(SHARED(GamePlay, resetGunPosFlag))
                              .Hidden(SHARED(GamePlay, inPlay)));
[[maybe_unused]] const bool kLevelShown = GameStatics::RegisterView("level", &GamePlay::DumpLevel);
}  // namespace
