/*
 * Checks how a car's Links component paints its parts and turns its wheels. Each test builds cars
 * from simple parts, steps the engine so that Links acts, then reads back the shared material or
 * the wheel rotation. Speed and player status are static, so they are set directly between steps.
 */
#include <gtest/gtest.h>

#include "content/ModelKit.h"
#include "opponents/Links.h"
#include "platform/render/MeshDrawer.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class LinksTest : public GameFixture {
protected:
    // A car with a body, two wheels and `paints` colour variants.
    Links& Car(int paints) {
        lf::SceneObject& car = engine().CreateObject("car");
        lf::SceneObject& body = ModelKit::Part(car, "Body", ModelKit::UnitBox(), own, {0, 0, 0});
        lf::SceneObject& wheels = ModelKit::Group(car, "Wheels");
        for (int i = 0; i < 2; ++i)
            ModelKit::Part(wheels, "Wheel", ModelKit::Wheel(), own, {0, 0, 0});
        auto& links = car.Add<Links>();
        links.actualBody = body.transform();
        links.wheels = wheels.transform();
        for (int i = 0; i < paints; ++i) {
            // Both lists grow together, because one index picks the body paint and the matching
            // wheel paint.
            links.materials.push_back(ModelKit::Paint({0.1f * i, 0, 0}));
            links.wheelsmaterials.push_back(ModelKit::Paint({0, 0.1f * i, 0}));
        }
        return links;
    }
    float WheelAngle(Links& l) {
        // glm::angle gives the total turn in radians without its axis, which is enough here as the
        // angles stay small.
        return glm::degrees(glm::angle(l.wheels->GetChild(0)->localRotation()));
    }
    std::shared_ptr<lf::Material> own = ModelKit::Paint({0.5f, 0.5f, 0.5f});
};

TEST_F(LinksTest, PaintsOneOfItsVariantsOrKeepsItsOwn) {
    Links& plain = Car(0);
    Links& painted = Car(4);
    engine().Step();
    auto* plainBody = plain.actualBody->object().Find<lf::MeshDrawer>();
    EXPECT_EQ(plainBody->sharedMaterial(), own);
    auto* body = painted.actualBody->object().Find<lf::MeshDrawer>();
    // Materials are compared by pointer, so the body must carry one of the variants itself, not a
    // lookalike.
    auto it = std::find(painted.materials.begin(), painted.materials.end(), body->sharedMaterial());
    ASSERT_NE(it, painted.materials.end());
    auto index = it - painted.materials.begin();
    auto* wheel = painted.wheels->GetChild(1)->object().Find<lf::MeshDrawer>();
    EXPECT_EQ(wheel->sharedMaterial(), painted.wheelsmaterials[index]);
}

TEST_F(LinksTest, WheelsSpinWithTheRoadAndStopWhileFrozen) {
    Links& car = Car(0);
    GamePlay::currSpeed = 0.25f;  // 20 degrees a frame
    engine().Step();
    EXPECT_NEAR(WheelAngle(car), 20, 1e-3f);
    using PS = Monitor::PlayerStatus;
    for (PS frozen : {PS::zeroAmmo, PS::deActived, PS::paused}) {
        Monitor::playerStatus = frozen;
        engine().StepFrames(3);
        EXPECT_NEAR(WheelAngle(car), 20, 1e-3f) << static_cast<int>(frozen);
    }
    // Reloading the gun does not freeze the road: one more frame adds 20 degrees to the 20 kept
    // through the frozen statuses.
    Monitor::playerStatus = PS::gunLoading;
    engine().Step();
    EXPECT_NEAR(WheelAngle(car), 40, 1e-3f);
}

}  // namespace
