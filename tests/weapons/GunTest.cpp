/*
 * Plays the gun, its bullets and the fire button through real frames and checks ammunition,
 * reloads, purchases, hits and touches. The gun tests write stored stats first, since the level
 * reads them as it loads, and then drive the static Monitor fields that the gun, HUD and dialogs
 * share. Tests of the trigger logic switch the fire button off and set the fire flag themselves;
 * tests of the button leave it on and inject touches at its screen position. The bullet tests need
 * no level: they place tagged targets and fire a bullet at them. Engine steps run at 60 a second,
 * so frame counts stand for times.
 */
#include <ostream>
#include <string>
#include <vector>

#include "content/GunTable.h"
#include "opponents/Opponent.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/StarterGun.h"
#include "weapons/AS_Bullet.h"
#include "weapons/FireBullets.h"
#include "weapons/Gun.h"

namespace {

using PS = Monitor::PlayerStatus;

// A level with gun 1 loaded from stored stats: clip `clip`, stored total `total`.
class GunTest : public GameFixture {
protected:
    // Must run before the level is loaded. The pack and prize set here also decide the low-ammo
    // offer, which the tests expect to be 80 bullets for 60.
    void Stats(int total, int clip = 30, float rate = 10, float reload = 1.2f) {
        lf::Settings& s = settings();
        s.SetInt("selectedLevel", 1);
        StoreGunOne(s, {.damage = 25,
                        .fireRate = rate,
                        .reload = reload,
                        .clip = clip,
                        .pack = 40,
                        .prize = 20,
                        .bullets = total});
    }
    // Into the level with the fire flag in the test's hands (the fire button is switched off).
    void Enter() {
        LaunchInto("Level_1");
        if (FireBullets* button = FireBullets::delegateObj.Get()) button->SetEnabled(false);
    }
    Gun& TheGun() {
        Gun* g = engine().FindFirst<Gun>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    std::string HudText() { return Monitor::delegateObject->text_bulletInfo->text; }
    // The stored total covers the clip and the reserve together: it drops with each shot and is
    // left alone by a reload.
    int Stored() { return settings().GetInt(StoredKeys::availableBullets(1)); }
    // Holds fire until the status leaves `actived`, at most `frames` frames.
    int FireUntilStopped(int frames) {
        int n = 0;
        // The status is tested before each frame, so the frame that ends firing is counted as
        // well. The limit keeps a gun that never stops from hanging the test.
        for (; n < frames && Monitor::playerStatus == PS::actived; ++n) {
            Monitor::shootFlag = 1;
            engine().Step();
        }
        // Letting go here keeps the gun from firing again once a reload has finished.
        Monitor::shootFlag = 0;
        return n;
    }
};

TEST_F(GunTest, StartSplitsTheStoredTotalIntoClipAndReserve) {
    struct Case {
        int total, clip;
        const char* text;
    };
    for (Case c :
         std::vector<Case>{{45, 30, "30/15"}, {10, 30, "10/0"}, {30, 30, "30/0"}, {0, 30, "0/0"}}) {
        // The shared state is static and outlives a level, so each row has to start from a clean
        // one.
        GameStatics::ResetAll();
        Stats(c.total, c.clip);
        Enter();
        // The clip takes as much as it can hold and the reserve gets the rest: 45 gives 30 and 15,
        // while 10 leaves the clip part full with nothing in reserve.
        EXPECT_EQ(HudText(), c.text) << c.total;
        EXPECT_FLOAT_EQ(Monitor::damagePerShoot, 25);
    }
}

TEST_F(GunTest, AnEmptyClipReloadsInTwelveStepsOverTheReloadTime) {
    // At 60 shots a second the gun fires once a frame, so the clip of 30 is empty long before the
    // 600-frame limit.
    Stats(45, 30, 60, 1.2f);
    Enter();
    Gun& gun = TheGun();
    FireUntilStopped(600);
    EXPECT_EQ(Monitor::playerStatus, PS::gunLoading);
    EXPECT_EQ(gun.loadedBullets, 0);
    // 45 - 30 = 15 bullets are still stored; the reload moves them to the clip without changing
    // the total.
    EXPECT_EQ(Stored(), 15);
    EXPECT_EQ(Monitor::bulletUSed, 30);
    std::vector<float> fills;
    int frames = 0;
    while (Monitor::playerStatus == PS::gunLoading && frames < 200) {
        engine().Step();
        ++frames;
        float f = Monitor::delegateObject->image_loadingEffect->fillAmount;
        // Only changes are recorded, so the list holds the steps and not the frames: 1.2 s / 12 is
        // 0.1 s, or six frames, for each step.
        if (fills.empty() || fills.back() != f) fills.push_back(f);
    }
    EXPECT_NEAR(frames, 72, 2) << "1.2 s at 60 frames a second";
    ASSERT_EQ(fills.size(), 13u) << "twelve steps, then empty";
    EXPECT_FLOAT_EQ(fills[0], 1.0f / 12);
    EXPECT_FLOAT_EQ(fills[11], 1.0f);
    EXPECT_EQ(fills.back(), 0);
    // Only 15 were left, so the clip ends half full and the reserve empty.
    EXPECT_EQ(gun.loadedBullets, 15);
    EXPECT_EQ(gun.remainingBullets, 0);
    EXPECT_EQ(HudText(), "0/15") << "the text changes with the next shot only";
}

TEST_F(GunTest, ReloadWithTheButtonRefillsFromTheStoredTotal) {
    Stats(70, 30, 60, 0.5f);
    Enter();
    Gun& gun = TheGun();
    // One shot a frame: 18 shots take the clip from 30 to 12 and the stored total from 70 to 52.
    for (int i = 0; i < 18; ++i) {
        Monitor::shootFlag = 1;
        engine().Step();
    }
    Monitor::shootFlag = 0;
    ASSERT_EQ(gun.loadedBullets, 12);
    ASSERT_EQ(Stored(), 52);
    Monitor::reloadType = Monitor::ReloadType::reloadWithButton;
    // Longer than the 0.5 s reload, so it has ended by the time the results are read.
    engine().StepSeconds(0.7);
    EXPECT_EQ(Monitor::reloadType, Monitor::ReloadType::none);
    EXPECT_EQ(Monitor::playerStatus, PS::actived);
    EXPECT_EQ(gun.loadedBullets, 30);
    EXPECT_EQ(gun.remainingBullets, 22) << "stored 52 - 30";
    // A short reserve never overfills the clip: 25 in the clip and 20 in reserve.
    gun.loadedBullets = 25;
    // The stored total set next is kept equal to clip plus reserve, 25 + 20 = 45, because the
    // reload works out the new reserve from it: 45 - 30 = 15.
    gun.remainingBullets = 20;
    settings().SetInt(StoredKeys::availableBullets(1), 45);
    Monitor::reloadType = Monitor::ReloadType::reloadWithButton;
    engine().StepSeconds(0.7);
    EXPECT_EQ(gun.loadedBullets, 30);
    EXPECT_EQ(gun.remainingBullets, 15);
}

TEST_F(GunTest, TheLastBulletRaisesTheLowAmmoOfferHalfASecondLater) {
    Stats(3, 30, 60);
    Enter();
    // The three bullets are gone after about three frames. The rest of the 20 frames and the two
    // below still fall short of the half-second delay, so the offer is flagged but not yet shown.
    FireUntilStopped(20);
    EXPECT_EQ(Stored(), 0);
    engine().StepFrames(2);
    EXPECT_EQ(Monitor::displayLowAmmoFlag, 1);
    EXPECT_NE(Monitor::playerStatus, PS::zeroAmmo);
    // Another 33 frames carry the wait past half a second.
    engine().StepSeconds(0.55);
    EXPECT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    EXPECT_EQ(Monitor::alertStatus, 9) << "the low-ammunition dialog is up";
    EXPECT_EQ(Monitor::responseHeading, "Low Ammo!");
    EXPECT_EQ(Monitor::responseDescription,
              "You are running out of bullets.\nBuy 80 bullets for 60");
}

TEST_F(GunTest, BuyingBulletsDuringPlay) {
    struct Case {
        int balance, earned;
        bool shop;
        int flag, stored, balanceAfter, alert;
        const char* heading;
    };
    for (Case c : std::vector<Case>{
             {100, 0, false, 3, 80, 40, 9, "Low Ammo!"},  // enough cash (the dialog shown stays)
             {40, 25, false, 3, 80, 5, 9, "Low Ammo!"},   // enough once the kills are banked
             {30, 0, false, 2, 0, 30, 12, "Not Enough Cash !"},  // short, no shop: stays 2
             {30, 0, true, 0, 0, 30, 12, "Purchase  Currency"},  // short, shop: offers pack 1
         }) {
        GameStatics::ResetAll();
        Stats(0, 30, 60);
        // The offer costs 60. A balance of 100 leaves 40; 40 with 25 earned makes 65 and leaves 5;
        // 30 is too little and must stay untouched.
        settings().SetInt("availableBalance", c.balance);
        Enter();
        Monitor::delegateObject->isShopActive = c.shop;
        // With nothing stored the gun starts out empty, and this wait brings it to the out-of-ammo
        // stop, where a purchase can be made.
        engine().StepSeconds(0.6);
        ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
        Monitor::outOfAmmoScore = c.earned;
        // The value 1 asks for the purchase. The game answers in the same field: 3 when bullets
        // were bought, 2 when cash was short, 0 when the shop's offer took over.
        Monitor::isBuyRutimeBulletPressed = 1;
        engine().Step();
        EXPECT_EQ(Monitor::isBuyRutimeBulletPressed, c.flag) << c.balance;
        EXPECT_EQ(Stored(), c.stored) << c.balance;
        EXPECT_EQ(settings().GetInt("availableBalance"), c.balanceAfter) << c.balance;
        EXPECT_EQ(Monitor::alertStatus, c.alert) << c.balance;
        EXPECT_EQ(Monitor::responseHeading, c.heading) << c.balance;
        EXPECT_EQ(Monitor::deductOutOfAmmoScore, c.earned);
        if (c.flag == 3) {
            // The 80 bullets bought are split at once as at a level's start, 30 in the clip and 50
            // in reserve.
            EXPECT_EQ(TheGun().loadedBullets, 30);
            EXPECT_EQ(TheGun().remainingBullets, 50);
            EXPECT_EQ(Monitor::score, c.balanceAfter);
        }
        if (c.shop) {
            EXPECT_EQ(Monitor::responseDescription, "Buy 15000\t\t  for $ 0.99");
        }
    }
}

TEST_F(GunTest, NoGunLoadsGunOne) {
    Stats(100, 30);
    Enter();
    // Gun number 0 means no choice; it must fall back to gun 1 and load its clip.
    TheGun().SetGun(0);
    EXPECT_EQ(TheGun().selectedGun, 1);
    EXPECT_EQ(TheGun().loadedBullets, 30);
}

// A stored rate no gun can have (none, backwards, endless or not a number) reads as the gun
// table's rate for the gun: gun 1 fires 3 shots a second, so 3 in the first second.
class StoredRateTest : public GunTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoredRateTest, ARateOutOfRangeFiresAtTheTablesRate) {
    Stats(100, 30, GetParam());
    Enter();
    // Sixty frames make one second, so the table's 3 shots a second leave 100 - 3 = 97. The check
    // is exact, so a bad rate that stops the gun or speeds it up fails.
    for (int i = 0; i < 60; ++i) {
        Monitor::shootFlag = 1;
        engine().Step();
    }
    EXPECT_EQ(Stored(), 97);
}

// GoogleTest allows only letters, digits and underscores in these names, which rules out printed
// values such as -1 or -inf. The names are matched by index, so they must stay in the order of the
// values below.
std::string RateCaseName(const ::testing::TestParamInfo<float>& info) {
    static const char* kNames[] = {"Zero",          "MinusZero",  "MinusOne", "Infinity",
                                   "MinusInfinity", "NotANumber", "AThousand"};
    return kNames[info.index];
}

// The last value is finite but too fast for a gun, so it must be turned down like the others.
INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredRateTest,
                         ::testing::Values(0.0f, -0.0f, -1.0f,
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(), std::nanf(""),
                                           1000.0f),
                         RateCaseName);

TEST_F(GunTest, FiresAtItsRateAndOnlyWhileActive) {
    struct Case {
        float rate;
        PS status;
        int shots;
    };
    for (Case c : std::vector<Case>{{10, PS::actived, 10},
                                    {3, PS::actived, 3},
                                    {10, PS::zeroAmmo, 0},
                                    {10, PS::deActived, 0}}) {
        GameStatics::ResetAll();
        // A clip of 100 outlasts the second of firing, so no reload cuts into the count.
        Stats(200, 100, c.rate);
        Enter();
        engine().StepFrames(2);
        // Set only after the level has run two frames, so that its own start does not overwrite
        // the status under test.
        Monitor::playerStatus = c.status;
        int before = Stored();
        for (int i = 0; i < 60; ++i) {
            Monitor::shootFlag = 1;
            engine().Step();
        }
        EXPECT_NEAR(before - Stored(), c.shots, 1) << c.rate << " " << static_cast<int>(c.status);
    }
}

TEST_F(GunTest, GunTableHasSevenGunsAndSaysWhatIsWrong) {
    auto table = GunTable::Load(GameContent::DataDir() / "guns.json");
    ASSERT_TRUE(table) << table.error().message;
    // Rows are asked for by gun number, from 1, whereas the error paths below count from 0.
    for (int g = 1; g <= GunTable::kGunCount; ++g) EXPECT_EQ(table->Row(g).gun, g);
    // One row instead of seven: the message must give the expected count, although the row's value
    // is of the wrong type as well.
    auto bad = GunTable::Parse(R"({"guns": [{"gun": 1, "damagePerShot": "lots"}]})");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("expected 7 guns"), std::string::npos);
    // Seven entries get past the count check, so the message can point at the bad field itself.
    auto bad2 = GunTable::Parse(R"({"guns": [{"gun": 1, "damagePerShot": -1},{},{},{},{},{},{}]})");
    ASSERT_FALSE(bad2);
    EXPECT_NE(bad2.error().message.find("guns[0].damagePerShot"), std::string::npos)
        << bad2.error().message;
}

// ---------------------------------------------------------------- bullets and hits

class BulletTest : public GameFixture {
protected:
    lf::SceneObject& Target(const char* name, const char* tag, glm::vec3 at) {
        lf::SceneObject& o = engine().CreateObject(name);
        o.tag = tag;
        o.transform().SetPosition(at);
        // A cube 2 m wide: a target placed at z 10 is struck at z 9.
        o.Add<lf::BoxCollider>().size = {2, 2, 2};
        return o;
    }
    AS_Bullet& Shoot(glm::vec3 from, glm::vec3 dir) {
        lf::Template bullet("Bullet", [](lf::SceneObject& root) {
            root.tag = "Bullet";
            root.Add<lf::PhysicsBody>().useGravity = false;
            root.Add<AS_Bullet>();
        });
        lf::SceneObject& b = engine().Spawn(bullet, from);
        // The bullet is turned after it is spawned but before a frame has run, so its flight
        // starts in the wanted direction.
        b.transform().LookAt(from + dir);
        return *b.Find<AS_Bullet>();
    }
};

TEST_F(BulletTest, OneDamagePerBulletNearestFirstAndTheFilters) {
    Monitor::damagePerShoot = 30;
    struct Case {
        const char* first;
        const char* second;
        float firstHealth, secondHealth;
    };
    for (Case c : std::vector<Case>{
             {"enemy", "enemy", 70, 100},   // never two enemies
             {"scene", "enemy", 100, 70},   // a road object in front, the enemy behind
             {"Player", "enemy", 100, 70},  // ignored
             {"Bullet", "enemy", 100, 70},  // bullets never hit bullets
         }) {
        // Both targets stand on the firing line and both get an Opponent, whatever their tag. An
        // untouched 100 therefore shows that the tag decides who is hurt, not the component.
        lf::SceneObject& a = Target("A", c.first, {0, 0, 10});
        lf::SceneObject& b = Target("B", c.second, {0, 0, 14});
        auto& ha = a.Add<Opponent>();
        auto& hb = b.Add<Opponent>();
        engine().Step();
        AS_Bullet& bullet = Shoot({0, 0, 0}, {0, 0, 1});
        // Three frames are enough for the bullet to pass the first target and reach the second,
        // whose near face is at z 13.
        engine().StepFrames(3);
        EXPECT_FLOAT_EQ(ha.currHealth, c.firstHealth) << c.first << " then " << c.second;
        EXPECT_FLOAT_EQ(hb.currHealth, c.secondHealth) << c.first << " then " << c.second;
        EXPECT_TRUE(bullet.destroyed);
        // The targets and the bullet are removed, and a frame run, so that nothing from this row
        // stands in the line of the next.
        engine().Destroy(a);
        engine().Destroy(b);
        engine().Destroy(bullet.object());
        engine().Step();
    }
}

TEST_F(BulletTest, HitsFarOffTheFiringLineAreIgnored) {
    Monitor::damagePerShoot = 30;
    // The bullet is turned after it starts: the enemy lies 80 degrees off its firing line.
    lf::SceneObject& e = Target("E", "enemy", {20, 0, 3.5f});
    auto& health = e.Add<Opponent>();
    engine().Step();
    AS_Bullet& bullet = Shoot({0, 0, 0}, {0, 0, 1});
    engine().Step();
    // At 320 m/s the bullet covers over 5 m a frame, so within the ten frames it crosses the enemy
    // at x 20. The contact is real, and only its angle to the firing line keeps the health at 100.
    bullet.Find<lf::PhysicsBody>()->SetVelocity({320, 0, 0});
    bullet.transform().SetPosition({0, 0, 3.5f});
    engine().StepFrames(10);
    EXPECT_FLOAT_EQ(health.currHealth, 100);
}

// ---------------------------------------------------------------- the fire button

class FireButtonTest : public GunTest {
protected:
    // The rectangle holds x, y, width and height in that order, so z and w are halved to reach the
    // centre.
    glm::vec2 ButtonCentre() {
        FireBullets* b = FireBullets::delegateObj.Get();
        glm::vec4 r = b->Find<lf::LayoutRect>()->ScreenRect();
        return {r.x + r.z / 2, r.y + r.w / 2};
    }
};

TEST_F(FireButtonTest, ATouchSlidingOntoTheButtonFiresOnlyOnceItStops) {
    Stats(100);
    // Entered without the helper that switches the button off, since here the button itself must
    // set the fire flag.
    LaunchInto("Level_1");
    engine().Step();
    lf::Input& in = engine().Get<lf::Input>();
    glm::vec2 c = ButtonCentre();
    in.InjectTouch(0, c - glm::vec2(300, 0));
    engine().Step();
    EXPECT_EQ(Monitor::shootFlag, 0);
    // The touch jumps 300 pixels within one frame, so in that frame it counts as moving; only the
    // next one finds it at rest.
    in.InjectTouch(0, c);  // moves onto the button
    engine().Step();
    EXPECT_EQ(Monitor::shootFlag, 0);
    engine().Step();  // stationary on it
    EXPECT_EQ(Monitor::shootFlag, 1);
    EXPECT_EQ(FireBullets::isFired, 1);
    in.InjectTouchEnd(0);
    engine().Step();
    EXPECT_EQ(Monitor::shootFlag, 0);
    EXPECT_EQ(Monitor::activeFlash, 0);
}

TEST_F(FireButtonTest, OneFingerFiresWhileAnotherAimsWithinTheLimits) {
    Stats(100);
    LaunchInto("Level_1");
    engine().Step();
    FireBullets& button = *FireBullets::delegateObj;
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, ButtonCentre());
    in.InjectTouch(1, {400, 400});
    engine().Step();
    for (int i = 0; i < 40; ++i) {
        // The finger goes 40 pixels further each frame, 1600 in all, far enough to run into the
        // turning limit. The fire flag is checked on each frame to show that aiming does not break
        // the other finger's hold.
        in.InjectTouch(1, {400.0f + 40.0f * static_cast<float>(i + 1), 400});
        engine().Step();
        EXPECT_EQ(Monitor::shootFlag, 1);
    }
    EXPECT_FLOAT_EQ(button.horizontalVar, button.maxHorizotalAngle) << "stops exactly at the limit";
    EXPECT_NEAR(Monitor::gun->localEulerAngles().y, button.maxHorizotalAngle, 1e-3f);
    Monitor::playerStatus = PS::zeroAmmo;
    float before = button.horizontalVar;
    // A long drag back would turn the gun if aiming were still on, so an unchanged angle means
    // that the stop holds it.
    in.InjectTouch(1, {100, 400});
    engine().Step();
    EXPECT_EQ(button.horizontalVar, before) << "no aiming while out of bullets";
    EXPECT_EQ(Monitor::shootFlag, 0) << "a gun out of bullets lets go of its trigger";
}

// A finger on the fire button while the gun runs dry, the low-ammo stop, bullets bought and
// the countdown: the gun must not go on firing by itself afterwards.
struct DryTriggerCase {
    const char* name;
    bool liftedDuringTheStop;
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const DryTriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class DryTriggerTest : public FireButtonTest,
                       public ::testing::WithParamInterface<DryTriggerCase> {};

TEST_P(DryTriggerTest, FiresAgainOnlyOnANewPress) {
    const DryTriggerCase c = GetParam();
    Stats(5, 30, 60);
    // Enough to pay the 60 for the bullets, so the purchase goes through and play can resume.
    settings().SetInt("availableBalance", 1000);
    LaunchInto("Level_1");
    engine().Step();
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, ButtonCentre());
    // Five shots and the half-second delay fit well within two seconds; the limit turns a stop
    // that never comes into a failed check instead of an endless loop.
    for (int i = 0; i < 120 && Monitor::playerStatus != PS::zeroAmmo; ++i) engine().Step();
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    ASSERT_EQ(Monitor::bulletUSed, 5);
    if (c.liftedDuringTheStop) {
        in.InjectTouchEnd(0);
        engine().Step();
    }
    Monitor::isBuyRutimeBulletPressed = 1;  // the low-ammo dialog's BUY BULLETS
    // Five seconds leave room for the countdown that follows the purchase.
    for (int i = 0; i < 300 && Monitor::playerStatus != PS::actived; ++i) engine().Step();
    ASSERT_EQ(Monitor::playerStatus, PS::actived) << "play is back on";
    engine().StepSeconds(1);
    // Bullets are in the clip and play is on, so only the old press could fire here, and a finger
    // held all along must not count as a new one.
    EXPECT_EQ(Monitor::bulletUSed, 5) << "no shot without a new press";
    EXPECT_EQ(Monitor::shootFlag, 0);
    if (!c.liftedDuringTheStop) {
        // A finger that was held throughout has to leave first, otherwise the touch below would
        // continue the old press.
        in.InjectTouchEnd(0);
        engine().Step();
    }
    in.InjectTouch(0, ButtonCentre());  // a new press
    engine().StepFrames(10);
    EXPECT_GT(Monitor::bulletUSed, 5) << "a new press fires";
}

INSTANTIATE_TEST_SUITE_P(Finger, DryTriggerTest,
                         ::testing::Values(DryTriggerCase{"LiftedWhileStopped", true},
                                           DryTriggerCase{"HeldAllAlong", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who puts a finger back on the button during the "3, 2, 1" and keeps it there
// fires the moment play goes on: that press is a new one.
TEST_F(FireButtonTest, APressDuringTheCountdownFiresWhenPlayGoesOn) {
    Stats(5, 30, 60);
    settings().SetInt("availableBalance", 1000);
    LaunchInto("Level_1");
    engine().Step();
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, ButtonCentre());
    for (int i = 0; i < 120 && Monitor::playerStatus != PS::zeroAmmo; ++i) engine().Step();
    ASSERT_EQ(Monitor::playerStatus, PS::zeroAmmo);
    // The finger that emptied the gun is lifted during the stop, so the touch made later is a
    // separate press.
    in.InjectTouchEnd(0);
    engine().Step();
    Monitor::isBuyRutimeBulletPressed = 1;
    engine().StepSeconds(1);  // into the countdown, which takes 2.6 s
    ASSERT_NE(Monitor::playerStatus, PS::actived) << "the countdown holds play";
    in.InjectTouch(0, ButtonCentre());
    for (int i = 0; i < 300 && Monitor::playerStatus != PS::actived; ++i) engine().Step();
    ASSERT_EQ(Monitor::playerStatus, PS::actived);
    // The finger is still down and has not been pressed again since play resumed.
    engine().StepSeconds(1);
    EXPECT_GT(Monitor::bulletUSed, 5) << "the finger pressed during the countdown fires";
}

TEST_F(FireButtonTest, TheHudsReloadButtonReloadsTheClip) {
    Stats(70, 30, 60, 0.5f);
    LaunchInto("Level_1");
    engine().Step();
    Gun& gun = TheGun();
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, ButtonCentre());
    engine().StepFrames(10);
    in.InjectTouchEnd(0);
    engine().Step();
    // The reload button is offered only after a shot, so the clip must be short before the tap is
    // tried.
    ASSERT_LT(gun.loadedBullets, 30);
    const int loaded = gun.loadedBullets;
    lf::UiRawImage& face = *Monitor::delegateObject->rawImg_ReloadButton;
    ASSERT_TRUE(face.enabled()) << "the button shows after a shot";
    glm::vec4 r = face.Find<lf::LayoutRect>()->ScreenRect();
    // A second finger id is used, so the tap is not taken for the finger that was firing.
    in.InjectTouch(1, {r.x + r.z / 2, r.y + r.w / 2});
    engine().Step();
    in.InjectTouchEnd(1);
    engine().StepFrames(2);
    EXPECT_EQ(Monitor::playerStatus, PS::gunLoading) << "the tap starts a reload";
    EXPECT_FALSE(face.enabled()) << "the button hides while the gun reloads";
    engine().StepSeconds(0.7);
    EXPECT_EQ(Monitor::playerStatus, PS::actived);
    EXPECT_EQ(gun.loadedBullets, 30) << "from " << loaded;
    // The reload leaves the stored total alone, so the reserve is that total less the full clip.
    EXPECT_EQ(gun.remainingBullets, Stored() - 30);
}

TEST_F(FireButtonTest, AHiddenReloadButtonTakesNoTap) {
    Stats(70, 30, 60, 0.5f);
    LaunchInto("Level_1");
    engine().Step();
    lf::UiRawImage& face = *Monitor::delegateObject->rawImg_ReloadButton;
    ASSERT_FALSE(face.enabled()) << "nothing fired yet";
    // The rectangle can be read while the picture is disabled, which lets the tap land exactly
    // where the button would be.
    glm::vec4 r = face.Find<lf::LayoutRect>()->ScreenRect();
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(1, {r.x + r.z / 2, r.y + r.w / 2});
    engine().Step();
    in.InjectTouchEnd(1);
    engine().StepFrames(2);
    EXPECT_EQ(Monitor::playerStatus, PS::actived);
    EXPECT_EQ(TheGun().loadedBullets, 30);
}

// With no drag at all the gun's starting aim must find the enemies closing in on the lanes
// behind the player: holding fire alone hits cars.
TEST_F(FireButtonTest, HoldingFireWithoutAimingHitsTheCarsBehind) {
    Stats(600, 30, 5, 1);
    // Must follow the stats, which set the selected level to 1.
    settings().SetInt("selectedLevel", 2);
    LaunchInto("Level_2");
    engine().Step();
    const int cash = Monitor::score;
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, ButtonCentre());
    int hits = 0;
    // Stops at the second wreck and gives up after 25 seconds.
    for (int second = 0; second < 25 && GamePlay::deadEnemies < 2; ++second) {
        int before = Monitor::score;
        engine().StepSeconds(1);
        // Counts the seconds in which cash rose, not the single hits; it serves only the failure
        // message.
        if (Monitor::score > before) ++hits;
    }
    in.InjectTouchEnd(0);
    EXPECT_GT(Monitor::score, cash) << "hits pay cash";
    EXPECT_GE(GamePlay::deadEnemies, 2) << "and wreck cars; seconds with a hit: " << hits;
}

TEST_F(FireButtonTest, PointerModeFollowsThePointerOverTheButton) {
    Stats(100);
    LaunchInto("Level_1");
    engine().Step();
    FireBullets::delegateObj->forMobile = false;
    lf::Input& in = engine().Get<lf::Input>();
    // In this mode the pointer's position alone decides: no press is injected, yet the gun fires
    // while the pointer is over the button and stops once it leaves.
    in.InjectPointer(ButtonCentre());
    engine().Step();
    EXPECT_EQ(Monitor::shootFlag, 1);
    in.InjectPointer({10, 10});
    engine().Step();
    EXPECT_EQ(Monitor::shootFlag, 0);
}

}  // namespace
