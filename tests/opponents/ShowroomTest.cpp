/*
 * Checks how a turntable loses speed to friction and gains it from a mouse or finger drag, and how
 * the texture switcher hands out its pictures. The drag tests step the engine after each injected
 * position, because the speed comes from the movement between two frames. Expected speeds include
 * the friction of the frame that set them.
 */
#include <gtest/gtest.h>

#include "content/ModelKit.h"
#include "opponents/VehicleBase.h"
#include "opponents/VehicleTextureLinks.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawer.h"
#include "support/GameFixture.h"
#include "support/TurntableStand.h"

namespace {

class ShowroomTest : public GameFixture {};

// Friction takes 0.01 off the speed each frame, so 1 becomes 0.99. Speeds smaller than that step
// don't come to rest: 0.005 stays as it is, and -0.005 + 0.01 ends at 0.005.
TEST_F(ShowroomTest, TurntableCoastsAndSlowTurnsCreep) {
    struct Case {
        float speed;
        float after;  // speed after one frame
    };
    for (Case c :
         {Case{1.0f, 0.99f}, Case{0.005f, 0.005f}, Case{-0.005f, 0.005f}, Case{-1.0f, -0.99f}}) {
        auto& base = engine().CreateObject("base").Add<VehicleBase>();
        base.speed = c.speed;
        engine().Step();
        EXPECT_NEAR(base.speed, c.after, 1e-6f) << c.speed;
        // The turn of the frame follows the speed left after friction.
        float expected = std::abs(c.after) * (1.0f / 60.0f) * 100 / 1.66f;
        // The angle has no sign, so only the size of the turn is checked: 0.99 gives about 0.994
        // degrees.
        EXPECT_NEAR(glm::degrees(glm::angle(base.transform().rotation())), expected, 1e-3f)
            << c.speed;
    }
}

TEST_F(ShowroomTest, DraggingTheTurntableSpinsItByThePointer) {
    auto& base = TurntableStand(engine());
    lf::Input& input = engine().Get<lf::Input>();
    input.InjectPointer({640, 360});
    input.InjectMouseButton(0, true);
    // This frame takes the press and the starting position; without it the next move would have
    // nothing to be measured from.
    engine().Step();
    input.InjectPointer({620, 360});  // 20 px to the left: speed 4
    engine().Step();
    EXPECT_NEAR(base.speed, 4 - 0.01f, 1e-5f);
    // 120 px at 5 px per unit of speed would be 24. Friction comes after the cap, which is why
    // 4.99 is left and not 5.
    input.InjectPointer({500, 360});  // far: capped at 5
    engine().Step();
    EXPECT_NEAR(base.speed, 5 - 0.01f, 1e-5f);
}

// On a touch screen the finger that pressed the turntable drives it, not the idle mouse.
TEST_F(ShowroomTest, AFingerDragSpinsTheTurntableAndMovesTheCamera) {
    auto& base = TurntableStand(engine());
    float followChange = 0;
    base.OnFollowDistanceDrag += [&followChange](float change) { followChange += change; };
    lf::Input& input = engine().Get<lf::Input>();
    input.InjectPointer({100, 100});  // the mouse rests elsewhere
    input.InjectTouch(0, {640, 360});
    engine().Step();
    input.InjectTouch(0, {620, 340});  // 20 px left and 20 px down
    engine().Step();
    EXPECT_NEAR(base.speed, 4 - 0.01f, 1e-5f);
    // The vertical part of the drag goes out through the event, 20 px down adding up to -1, while
    // the horizontal part gives the same speed as the mouse did.
    EXPECT_NEAR(followChange, -1, 1e-5f);
}

TEST_F(ShowroomTest, TextureSwitcherAppliesTheFirstTextureOnceAndSurvivesEmptyLists) {
    lf::SceneObject& car = engine().CreateObject("car");
    car.Add<lf::MeshDrawer>(ModelKit::UnitBox(), ModelKit::Paint({1, 1, 1}));
    lf::SceneObject& wheels = ModelKit::Group(car, "wheels");
    ModelKit::Part(wheels, "w", ModelKit::Wheel(), ModelKit::Paint({1, 1, 1}), {0, 0, 0});
    auto& links = car.Add<VehicleTextureLinks>();
    links.wheels = wheels.transform();
    auto paint = std::make_shared<lf::Image>();
    auto tyre = std::make_shared<lf::Image>();
    links.textures = {paint};
    links.tyres = {tyre};
    engine().StepFrames(2);
    // Two frames have run and the index is still 1, so the switch isn't repeated every frame.
    EXPECT_EQ(links.currentTexture, 1);
    EXPECT_EQ(car.Find<lf::MeshDrawer>()->material().mainTexture(), paint);
    // The tyre picture goes to the drawers of the children under wheels, the paint to the car's
    // own drawer.
    EXPECT_EQ(
        wheels.transform().GetChild(0)->object().Find<lf::MeshDrawer>()->material().mainTexture(),
        tyre);

    auto& bare = engine().CreateObject("bare").Add<VehicleTextureLinks>();
    engine().StepFrames(2);  // nothing to apply: no crash, targets still taken
    // The index moves on even when there was no texture to apply.
    EXPECT_EQ(bare.currentTexture, 1);
}

}  // namespace
