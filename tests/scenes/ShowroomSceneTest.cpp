#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <glm/gtx/vector_angle.hpp>

#include "opponents/VehicleBase.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "presentation/CameraOrbit.h"
#include "presentation/MusicPlayingScipt.h"
#include "presentation/ShowroomView.h"
#include "presentation/SmoothFollowCopy.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/ScreenLayout.h"
#include "ui/menus/ShowroomButton.h"

namespace {

using screen_layout::Find;

class ShowroomSceneTest : public GameFixture {
public:
    using GameFixture::engine;

    lf::Input& input() { return engine().Get<lf::Input>(); }

    ShowroomButton* Button(ShowroomButton::Action action) {
        for (ShowroomButton* b : engine().FindEvery<ShowroomButton>())
            if (b->action == action) return b;
        return nullptr;
    }
    // A finger's tap on the middle of the button, as the player gives it.
    void Tap(ShowroomButton::Action action) {
        ShowroomButton* b = Button(action);
        ASSERT_NE(b, nullptr);
        input().InjectTouch(7, b->hitArea().centre);
        engine().Step();
        input().InjectTouchEnd(7);
        engine().StepFrames(3);  // a scene load happens at the end of the frame that asks
    }
    // From `scene` (reached as the menus reach it) into the garage by its GARAGE button.
    void OpenFrom(const std::string& scene) {
        settings().SetInt(StoredKeys::selectedGun, 1);
        settings().SetInt(StoredKeys::gunStatus(1), 1);
        if (scene == "FirstScene")
            Launch();
        else
            LaunchInto(scene);
        engine().StepFrames(90);  // the doors open on the screen
        Tap(ShowroomButton::Action::open);
        ASSERT_EQ(engine().activeSceneName(), "Showroom");
        engine().StepFrames(2);
    }
    void PressEscape() {
        input().InjectKey("escape", true);
        engine().Step();
        input().InjectKey("escape", false);
        engine().StepFrames(3);
    }
    void PressPadB() {
        input().InjectPadCount(1);
        input().InjectPadButton(lf::PadButton::B, true);
        engine().Step();
        input().InjectPadButton(lf::PadButton::B, false);
        engine().StepFrames(3);
    }
    VehicleBase& Turntable() { return *engine().FindFirst<VehicleBase>(); }
    lf::SceneObject* MainCamera() {
        lf::Camera* c = lf::Camera::main(engine());
        return c ? &c->object() : nullptr;
    }
    // Where the middle of the pickup shows on screen.
    glm::vec2 OnThePickup() {
        return glm::vec2(lf::Camera::main(engine())->WorldToScreen(
            Find(engine(), "ShowroomFocus")->transform().position()));
    }
    // The mouse held down on the pickup and moved by `step` pixels a frame, `frames` times.
    void DragOnThePickup(glm::vec2 step, int frames) {
        glm::vec2 at = OnThePickup();
        input().InjectPointer(at);
        input().InjectMouseButton(0, true);
        engine().Step();
        for (int i = 0; i < frames; ++i) {
            at += step;
            input().InjectPointer(at);
            engine().Step();
        }
        input().InjectMouseButton(0, false);
        engine().Step();
    }
};

// How the player leaves the garage.
struct WayBack {
    const char* name;
    std::function<void(ShowroomSceneTest&)> leave;
};
struct Visit {
    const char* from;
    WayBack back;
};
void PrintTo(const Visit& v, std::ostream* os) {
    *os << v.from << " " << v.back.name;
}

class ShowroomVisit : public ShowroomSceneTest, public ::testing::WithParamInterface<Visit> {};

// The garage opens from the main menu and from the gun shop, shows the pickup through the
// turntable's camera, and every way back returns to the screen it was opened from.
TEST_P(ShowroomVisit, OpensFromItsScreenAndGoesBackThere) {
    const Visit& v = GetParam();
    OpenFrom(v.from);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(MainCamera(), nullptr);
    EXPECT_NE(MainCamera()->Find<SmoothFollowCopy>(), nullptr);
    EXPECT_NE(Find(engine(), "PlayerCar"), nullptr);
    EXPECT_EQ(MusicPlayingScipt::currentMusicFlag, "menu");
    v.back.leave(*this);
    EXPECT_EQ(engine().activeSceneName(), v.from);
}

const WayBack kWaysBack[] = {
    {"BackButton", [](ShowroomSceneTest& t) { t.Tap(ShowroomButton::Action::back); }},
    {"EscapeKey", [](ShowroomSceneTest& t) { t.PressEscape(); }},
    {"PadB", [](ShowroomSceneTest& t) { t.PressPadB(); }},
};

INSTANTIATE_TEST_SUITE_P(
    Visits, ShowroomVisit,
    ::testing::Values(Visit{"FirstScene", kWaysBack[0]}, Visit{"FirstScene", kWaysBack[1]},
                      Visit{"FirstScene", kWaysBack[2]}, Visit{"GunSelection", kWaysBack[0]},
                      Visit{"GunSelection", kWaysBack[1]}, Visit{"GunSelection", kWaysBack[2]}),
    [](const ::testing::TestParamInfo<Visit>& info) {
        return std::string(info.param.from) + "_" + info.param.back.name;
    });

// While a gun shop pop-up is up, GARAGE stays where it is, as the shop's own buttons do.
TEST_F(ShowroomSceneTest, TheGunShopsGarageWaitsWhileAPopUpIsUp) {
    LaunchInto("GunSelection");
    engine().StepFrames(90);
    Monitor::alertStatus = AlertStatus::keepOverlays;
    engine().Step();
    Tap(ShowroomButton::Action::open);
    EXPECT_EQ(engine().activeSceneName(), "GunSelection");
}

// A sideways drag on the pickup turns the turntable under the pointer and leaves it
// coasting; an up or down drag slides the camera along its arc, never past either end.
TEST_F(ShowroomSceneTest, DraggingThePickupTurnsItAndTiltsTheViewWithinTheArc) {
    OpenFrom("FirstScene");
    ASSERT_FALSE(HasFatalFailure());
    Turntable().speed = 0;
    const glm::quat before = Turntable().transform().rotation();
    DragOnThePickup({-6, 0}, 10);
    EXPECT_GT(Turntable().speed, 0.5f) << "still coasting after the finger lifts";
    EXPECT_GT(glm::degrees(glm::angle(Turntable().transform().rotation() * glm::inverse(before))),
              10.0f);
    engine().StepFrames(400);
    EXPECT_LT(std::abs(Turntable().speed), 0.011f) << "coasted to a stop";

    const float distance = static_cast<float>(engine().FindFirst<SmoothFollowCopy>()->distance);
    SmoothFollowCopy::zCor = 10;
    DragOnThePickup({0, -10}, 6);  // 60 px down: three units closer behind
    EXPECT_NEAR(SmoothFollowCopy::zCor, 7, 1e-3f);
    DragOnThePickup({0, -40}, 12);  // far down: held at the arc's top
    EXPECT_FLOAT_EQ(SmoothFollowCopy::zCor, 0.5f);
    SmoothFollowCopy::zCor = 10;
    DragOnThePickup({0, 30}, 12);  // far up: held at the arc's low end
    EXPECT_FLOAT_EQ(SmoothFollowCopy::zCor, 0.98f * distance);
    engine().StepFrames(400);
    const glm::vec3 settled = MainCamera()->transform().position();
    EXPECT_NEAR(settled.z, -0.98f * distance, 0.05f);
    EXPECT_NEAR(settled.y, std::sqrt(distance * distance - settled.z * settled.z), 0.05f);
}

// The pad's left stick spins the turntable as a drag does (pushed right, the near side goes
// right), it coasts on when the stick is let go, and up and down move the camera.
TEST_F(ShowroomSceneTest, TheStickSpinsTheTurntableAndTiltsTheView) {
    OpenFrom("FirstScene");
    ASSERT_FALSE(HasFatalFailure());
    Turntable().speed = 0;
    input().InjectPadCount(1);
    input().InjectPadAxis(lf::PadAxis::LeftX, 1);
    engine().StepFrames(30);
    EXPECT_LT(Turntable().speed, -1.0f);
    input().InjectPadAxis(lf::PadAxis::LeftX, 0);
    engine().Step();
    const float coasting = Turntable().speed;
    engine().StepFrames(10);
    EXPECT_LT(coasting, Turntable().speed);
    EXPECT_LT(Turntable().speed, 0);

    SmoothFollowCopy::zCor = 10;
    input().InjectPadAxis(lf::PadAxis::LeftY, 1);
    engine().StepFrames(30);
    EXPECT_GT(SmoothFollowCopy::zCor, 11);
    input().InjectPadAxis(lf::PadAxis::LeftY, -1);
    engine().StepFrames(300);
    EXPECT_FLOAT_EQ(SmoothFollowCopy::zCor, 0.5f);
}

// FREE LOOK hands the view to the orbit camera where the turntable's camera stood, with the
// mouse's hint; the wheel zooms it; the switch hands the view back.
TEST_F(ShowroomSceneTest, FreeLookSwapsTheCameraAndBack) {
    OpenFrom("FirstScene");
    ASSERT_FALSE(HasFatalFailure());
    lf::SceneObject* turntable = MainCamera();
    ASSERT_NE(turntable, nullptr);
    const glm::vec3 stood = turntable->transform().position();
    EXPECT_TRUE(Find(engine(), "TurntableHint")->activeInScene());
    EXPECT_FALSE(Find(engine(), "FreeLookHint")->activeInScene());

    Tap(ShowroomButton::Action::switchView);
    lf::SceneObject* orbit = MainCamera();
    ASSERT_NE(orbit, nullptr);
    ASSERT_NE(orbit, turntable);
    auto* camera = orbit->Find<CameraOrbit>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(glm::distance(orbit->transform().position(), stood), 0, 0.05f)
        << "free look starts where the turntable view stood";
    EXPECT_FALSE(Find(engine(), "TurntableHint")->activeInScene());
    EXPECT_TRUE(Find(engine(), "FreeLookHint")->activeInScene());
    EXPECT_EQ(engine().FindFirst<ShowroomView>()->switchCaption->text, "TURNTABLE");

    const float before = camera->desiredDistance;
    input().InjectScroll({0, 1});
    engine().StepFrames(2);
    EXPECT_LT(camera->desiredDistance, before);

    Tap(ShowroomButton::Action::switchView);
    EXPECT_EQ(MainCamera(), turntable);
    EXPECT_FALSE(orbit->activeInScene());
    EXPECT_TRUE(Find(engine(), "TurntableHint")->activeInScene());
    EXPECT_EQ(engine().FindFirst<ShowroomView>()->switchCaption->text, "FREE LOOK");
}

// The garage mounts the gun the player has selected.
TEST_F(ShowroomSceneTest, ThePickupCarriesTheSelectedGun) {
    settings().SetInt(StoredKeys::selectedGun, 4);
    LaunchInto("Showroom");
    lf::SceneObject* car = Find(engine(), "PlayerCar");
    ASSERT_NE(car, nullptr);
    lf::Transform* guns = car->transform().Find("GunsParent");
    ASSERT_NE(guns, nullptr);
    for (int i = 0; i < guns->childCount(); ++i)
        EXPECT_EQ(guns->GetChild(i)->object().activeInScene(), i == 3) << i;
}

}  // namespace
