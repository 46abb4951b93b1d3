#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "opponents/PlayerCar_Script.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/physics/WheelCarKit.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace {

// Revs in each gear are the wheel's rpm times the ratio; the limits are 1000 and 3000.
struct ShiftCase {
    const char* name;
    int gear;
    float wheelRpm;
    int expected;
};

class GearShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(GearShiftTest, FirstFittingGearIsChosen) {
    const std::vector<float> ratios{4, 2, 1};
    const ShiftCase& c = GetParam();
    float engineRpm = c.wheelRpm * ratios[static_cast<std::size_t>(c.gear)];
    EXPECT_EQ(PlayerCar_Script::ShiftedGear(ratios, c.gear, engineRpm, c.wheelRpm, 1000, 3000),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shifts, GearShiftTest,
    ::testing::Values(
        // 3200 in first: second (1600) is the first under the limit.
        ShiftCase{"UpOne", 0, 800, 1},
        // 8000 in first: second would still be 4000, so straight to third (2000).
        ShiftCase{"UpPastTheNextGear", 0, 2000, 2},
        // At exactly the limit it shifts; under it in the same gear it doesn't.
        ShiftCase{"UpAtTheLimit", 0, 750, 1}, ShiftCase{"StayUnderTheLimit", 0, 740, 0},
        // 20000, 10000, 5000: no gear fits, the gear stays.
        ShiftCase{"NoGearFitsUp", 0, 5000, 0},
        // 600 in third: down from the top, second (1200) is the first over the minimum.
        ShiftCase{"DownOne", 2, 600, 1},
        // 300 in third: 300, 600, then first at 1200.
        ShiftCase{"DownPastTheNextGear", 2, 300, 0},
        // 100 in third: nothing reaches the minimum, the gear stays.
        ShiftCase{"NoGearFitsDown", 2, 100, 2},
        // Standing still in first: revs at the minimum, no gear over it.
        ShiftCase{"StandingStill", 0, 0, 0},
        // 2000 in second: between the limits.
        ShiftCase{"Cruising", 1, 1000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GearShiftEdgeTest, NoRatiosNoShift) {
    EXPECT_EQ(PlayerCar_Script::ShiftedGear({}, 0, 5000, 5000, 1000, 3000), 0);
    EXPECT_EQ(PlayerCar_Script::ShiftedGear({}, 0, 0, 0, 1000, 3000), 0);
}

struct PitchCase {
    float engineRpm;
    float pitch;
};

class EnginePitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(EnginePitchTest, RisesWithTheRevsUpToAnOctave) {
    EXPECT_NEAR(PlayerCar_Script::EnginePitch(GetParam().engineRpm, 3000), GetParam().pitch, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Revs, EnginePitchTest,
                         ::testing::Values(PitchCase{0, 1}, PitchCase{1500, 1.5f},
                                           PitchCase{-1500, 1.5f},
                                           PitchCase{2999, 1 + 2999.0f / 3000}, PitchCase{3000, 2},
                                           PitchCase{9000, 2}, PitchCase{-9000, 2}),
                         [](const auto& info) {
                             return "Rpm" + lf::test::NumberName(info.param.engineRpm);
                         });

// The showroom car: the box car of the physics tests with the script on its body.
class PlayerCarTest : public GameFixture {
protected:
    PlayerCarTest() {
        physics_test::MakeFloor(engine());
        car = physics_test::MakeWheelCar(engine(), {0, 1.2f, 0});
        lf::SceneObject& root = car.body->object();
        sound = &root.Add<lf::SoundSource>();
        script = &root.Add<PlayerCar_Script>();
        script->FrontLeftWheel = car.frontLeft();
        script->FrontRightWheel = car.frontRight();
        // Low limits and a strong engine, so the gears change within seconds.
        script->GearRatio = {4, 2, 1};
        script->EngineTorque = 2400;
        script->MaxEngineRPM = 300;
        script->MinEngineRPM = 100;
    }
    void Press(const char* key, bool down) {
        ASSERT_TRUE(engine().Get<lf::Input>().InjectKey(key, down));
    }
    // What the script must have left behind after any frame.
    void ExpectConsistent() {
        const PlayerCar_Script& s = *script;
        lf::Input& input = engine().Get<lf::Input>();
        float ratio = s.GearRatio[static_cast<std::size_t>(s.CurrentGear)];
        float torque = s.EngineTorque / ratio * input.GetAxis("Vertical");
        EXPECT_FLOAT_EQ(car.frontLeft().motorTorque, torque);
        EXPECT_FLOAT_EQ(car.frontRight().motorTorque, torque);
        EXPECT_FLOAT_EQ(car.frontLeft().steerAngle, input.GetAxis("Horizontal") * 20);
        EXPECT_FLOAT_EQ(car.frontRight().steerAngle, car.frontLeft().steerAngle);
        EXPECT_EQ(car.wheels[2]->motorTorque, 0);
        EXPECT_FLOAT_EQ(sound->pitch(), std::min(std::abs(s.EngineRPM / s.MaxEngineRPM) + 1, 2.0f));
        EXPECT_FLOAT_EQ(car.body->drag, glm::length(car.body->velocity()) / 250);
    }

    physics_test::WheelCar car;
    lf::SoundSource* sound = nullptr;
    PlayerCar_Script* script = nullptr;
};

TEST_F(PlayerCarTest, LowersTheCentreOfMassAtStart) {
    glm::vec3 before = car.body->centerOfMass();
    engine().Step();
    glm::vec3 after = car.body->centerOfMass();
    EXPECT_EQ(after.y, -1.5f);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.z, before.z);
}

TEST_F(PlayerCarTest, UpKeyDrivesThroughTheGears) {
    engine().StepFrames(60);  // settle on the springs
    EXPECT_EQ(script->CurrentGear, 0);
    EXPECT_EQ(car.frontLeft().motorTorque, 0);
    Press("up", true);
    std::vector<int> gears{0};
    for (int frame = 0; frame < 400; ++frame) {
        engine().Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        ExpectConsistent();
        float wheelRpm = (car.frontLeft().rpm() + car.frontRight().rpm()) / 2;
        EXPECT_FLOAT_EQ(script->EngineRPM,
                        wheelRpm * script->GearRatio[static_cast<std::size_t>(gears.back())]);
        if (script->CurrentGear != gears.back()) gears.push_back(script->CurrentGear);
    }
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2}));
    EXPECT_GT(glm::dot(car.body->velocity(), car.body->transform().forward()), 6);
    EXPECT_FLOAT_EQ(engine().Get<lf::Input>().GetAxis("Vertical"), 1);
}

TEST_F(PlayerCarTest, LettingGoShiftsBackDown) {
    engine().StepFrames(60);
    Press("up", true);
    engine().StepFrames(400);
    ASSERT_EQ(script->CurrentGear, 2);
    Press("up", false);
    Press("down", true);  // brakes by driving backwards
    int lowest = script->CurrentGear;
    for (int frame = 0; frame < 600 && lowest > 0; ++frame) {
        engine().Step();
        ExpectConsistent();
        lowest = std::min(lowest, script->CurrentGear);
    }
    EXPECT_EQ(lowest, 0);
}

TEST_F(PlayerCarTest, ArrowKeysSteer) {
    engine().StepFrames(60);
    Press("up", true);
    Press("right", true);
    for (int frame = 0; frame < 240; ++frame) {
        engine().Step();
        ExpectConsistent();
    }
    EXPECT_FLOAT_EQ(car.frontLeft().steerAngle, 20);
    EXPECT_GT(car.body->transform().forward().x, 0.2f);
    Press("right", false);
    Press("left", true);
    engine().StepFrames(30);
    EXPECT_FLOAT_EQ(car.frontLeft().steerAngle, -20);
    ExpectConsistent();
}

TEST_F(PlayerCarTest, PitchStopsAnOctaveUp) {
    engine().StepFrames(60);
    // Rolling at 10 m/s in first: revs far beyond the maximum, with no gear to take them.
    script->GearRatio = {50};
    car.body->SetVelocity({0, 0, 10});
    engine().StepFrames(3);
    EXPECT_GT(script->EngineRPM, 2 * script->MaxEngineRPM);
    EXPECT_EQ(sound->pitch(), 2);
    // Backwards just as fast: the same pitch.
    car.body->SetVelocity({0, 0, -10});
    engine().StepFrames(3);
    EXPECT_LT(script->EngineRPM, -2 * script->MaxEngineRPM);
    EXPECT_EQ(sound->pitch(), 2);
}

TEST_F(PlayerCarTest, RidesOutBrokenSettings) {
    engine().StepFrames(60);
    Press("up", true);

    script->GearRatio.clear();
    engine().StepFrames(30);
    float wheelRpm = (car.frontLeft().rpm() + car.frontRight().rpm()) / 2;
    EXPECT_FLOAT_EQ(script->EngineRPM, wheelRpm);
    EXPECT_FLOAT_EQ(car.frontLeft().motorTorque,
                    script->EngineTorque * engine().Get<lf::Input>().GetAxis("Vertical"));

    script->GearRatio = {4, 2, 1};
    script->CurrentGear = 7;
    engine().Step();
    EXPECT_GE(script->CurrentGear, 0);
    EXPECT_LE(script->CurrentGear, 2);
    ExpectConsistent();
    script->CurrentGear = -3;
    engine().Step();
    ExpectConsistent();

    script->GearRatio = {0};
    script->CurrentGear = 0;
    engine().Step();
    EXPECT_EQ(car.frontLeft().motorTorque, 0);

    // Without the front-left wheel the other one still drives; the gear holds.
    script->GearRatio = {4, 2, 1};
    script->CurrentGear = 1;
    script->FrontLeftWheel = nullptr;
    engine().StepFrames(30);
    EXPECT_EQ(script->CurrentGear, 1);
    EXPECT_FLOAT_EQ(car.frontRight().motorTorque,
                    script->EngineTorque / 2 * engine().Get<lf::Input>().GetAxis("Vertical"));
    script->FrontRightWheel = nullptr;
    engine().StepFrames(5);
    EXPECT_EQ(script->EngineRPM, 0);
}

TEST_F(PlayerCarTest, NoSoundSourceNoTrouble) {
    engine().Destroy(*sound);
    engine().StepFrames(2);
    Press("up", true);
    engine().StepFrames(60);
    EXPECT_GT(car.frontLeft().motorTorque, 0);
}

}  // namespace
