/*
 * Checks which overlap reports each side of a trigger hears, and in which fixed step. The fixture
 * gives the trigger and the mover a Recorder each, both writing to one journal stamped by the
 * clock's Stepper; a test changes the scene between runs, or from inside an enter callback, and
 * compares the journal with the exact lines it expects. Step numbers go on counting across the
 * runs of a test, so a second run continues where the first ended. The later tests cover colliders
 * that are disabled or destroyed while they overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;
using namespace physics_test;

namespace {

using Journal = std::vector<std::string>;

// A unit trigger at the origin and a unit box that starts at x = -3.
class TriggerTest : public ::testing::Test {
protected:
    // The clock is made before the boxes so that its count has already gone up when anything else
    // acts in a step. Making it later could shift the step numbers in the journal.
    TriggerTest() {
        stepper = &engine.CreateObject("clock").Add<Stepper>();
        trigger = &MakeBox(engine, "trigger", {0, 0, 0}, glm::vec3(1), true);
        mover = &MakeBox(engine, "mover", {-3, 0, 0});
        triggerLog = &Record(*trigger, journal, stepper);
        moverLog = &Record(*mover, journal, stepper);
    }
    void Run(int steps) { RunSteps(engine, *stepper, steps); }
    // Moves the mover 0.3 along x in each fixed step, in its PhysicsStep.
    void Drive() { mover->Add<Stepper>().delta = {0.3f, 0, 0}; }
    // Picks the lines heard by `who`, in order. The space before and the colon after the name
    // match only the listener: for "trigger", "1 trigger:enter mover" is taken and "1 mover:enter
    // trigger" is not. The space comes from the step number, so this needs recorders that have a
    // clock.
    Journal Of(const std::string& who) const {
        Journal out;
        for (const std::string& line : journal)
            if (line.find(" " + who + ":") != std::string::npos) out.push_back(line);
        return out;
    }
    // Builds one unbroken overlap: an enter, a stay for each step strictly between, and an exit.
    // With enter 7 and exit 14 that is stays at 8 to 13, eight lines in all; when exit is enter +
    // 1 there are no stays.
    static Journal Sequence(const std::string& self, const std::string& other, int enter,
                            int exit) {
        Journal out{std::to_string(enter) + " " + self + ":enter " + other};
        for (int s = enter + 1; s < exit; ++s)
            out.push_back(std::to_string(s) + " " + self + ":stay " + other);
        out.push_back(std::to_string(exit) + " " + self + ":exit " + other);
        return out;
    }

    Engine engine;
    Stepper* stepper = nullptr;
    SceneObject* trigger = nullptr;
    SceneObject* mover = nullptr;
    Recorder* triggerLog = nullptr;
    Recorder* moverLog = nullptr;
    Journal journal;
};

// One way of moving the mover, with the steps in which its enter and exit are due. `kinematic`
// counts only when `body` is true.
struct MoverCase {
    const char* what;
    bool body;
    bool kinematic;
    int enter, exit;
};

class TriggerPassTest : public TriggerTest, public ::testing::WithParamInterface<MoverCase> {};

// The mover is at x = -3 + 0.3 k after the k-th step and overlaps the trigger while
// |x| <= 1. A moved transform is reported in the same step; a dynamic body is moved by the
// step itself, so its overlap shows one step later.
TEST_P(TriggerPassTest, EnterStayExitOverFixedSteps) {
    const MoverCase& c = GetParam();
    if (c.body) {
        auto& body = mover->Add<PhysicsBody>();
        body.isKinematic = c.kinematic;
        body.useGravity = false;
        // At a fixed step of 0.02 s, 15 m/s is 0.3 per step, the same pace as Drive, so the cases
        // differ only in who does the moving.
        if (!c.kinematic) body.SetVelocity({15, 0, 0});
    }
    if (!c.body || c.kinematic) Drive();
    // Step 6 leaves the mover at -1.2, still clear; step 7 brings it to -0.9 and the enter. Step
    // 13 has it at 0.9, step 14 at 1.2 and out. Running on to 18 would show any report that came
    // after the exit.
    Run(18);
    EXPECT_EQ(Of("trigger"), Sequence("trigger", "mover", c.enter, c.exit));
    EXPECT_EQ(Of("mover"), Sequence("mover", "trigger", c.enter, c.exit));
    EXPECT_TRUE(triggerLog->collisions.empty());
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerPassTest,
                         ::testing::Values(MoverCase{"plain", false, false, 7, 14},
                                           MoverCase{"kinematic", true, true, 7, 14},
                                           MoverCase{"dynamic", true, false, 8, 15}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TriggerTest, OverlapIsExactNotBoxToBox) {
    // Turned 45 degrees about z, the mover's world box reaches into the trigger's, its
    // shape does not.
    mover->transform().SetEulerAngles({0, 0, 45});
    // Half the turned box's diagonal is about 0.71, so its world box starts at x = 0.39, inside
    // the trigger's 0.5. Measured along the diagonal, its near face is at 1.56 - 0.5 = 1.06, while
    // the trigger's corner is at 0.71.
    mover->transform().SetPosition({1.1f, 1.1f, 0});
    ASSERT_TRUE(mover->Find<Collider>()->bounds().Intersects(trigger->Find<Collider>()->bounds()));
    Run(3);
    EXPECT_TRUE(journal.empty());
    // Now the near face is at 0.99 - 0.5 = 0.49 along the diagonal, short of the corner at 0.71,
    // so the shapes themselves overlap.
    mover->transform().SetPosition({0.7f, 0.7f, 0});
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"4 trigger:enter mover"}));
}

// Scale, center and size are changed directly between steps, and the next step has to pick them
// up. The center is scaled too: -3 + 4 * 0.3 = -1.8, with a half width of 2. The trigger begins at
// x = -0.5.
TEST_F(TriggerTest, ScaledShapeReachesTheTrigger) {
    // Three units from the trigger, stretched four times along x and pushed toward it.
    auto* box = mover->Find<BoxCollider>();
    Run(2);
    EXPECT_TRUE(journal.empty());
    mover->transform().SetLocalScale({4, 1, 1});
    box->center = {0.3f, 0, 0};  // x from -3.8 to 0.2
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"3 trigger:enter mover"}));
    box->size = {0.5f, 1, 1};  // x from -2.8 to -0.8
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"3 trigger:enter mover", "4 trigger:exit mover"}));
}

// The pair is set as (8, 9) and read back as (9, 8), since the order of the layers must not
// matter. Lifting the rule gives an enter although nothing moved: the overlap was there all along,
// only unreported.
TEST_F(TriggerTest, IgnoredLayersNeitherTriggerNorStay) {
    trigger->layer = 8;
    mover->layer = 9;
    engine.Get<PhysicsWorld>().IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine.Get<PhysicsWorld>().GetIgnoreLayerCollision(9, 8));
    mover->transform().SetPosition({0.5f, 0, 0});
    Run(2);
    EXPECT_TRUE(journal.empty());
    engine.Get<PhysicsWorld>().IgnoreLayerCollision(8, 9, false);
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"3 trigger:enter mover"}));
    // Moving to an ignored layer ends the overlap.
    mover->layer = 10;
    engine.Get<PhysicsWorld>().IgnoreLayerCollision(8, 10);
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"3 trigger:enter mover", "4 trigger:exit mover"}));
}

// Two colliders share the cart's body, at x = -3 and x = 3, and only the right one lies in the
// gate. The report must carry that very collider, not just one that belongs to the body. The
// height of 5 keeps the cart clear of the fixture's own boxes.
TEST_F(TriggerTest, BodyColliderThatOverlapsIsTheOneReported) {
    SceneObject& cart = engine.CreateObject("cart");
    cart.transform().SetPosition({0, 5, 0});
    auto& left = AddBox(cart);
    left.center = {-3, 0, 0};
    auto& right = AddBox(cart);
    right.center = {3, 0, 0};
    cart.Add<PhysicsBody>().isKinematic = true;
    SceneObject& gate = MakeBox(engine, "gate", {3, 5, 0}, glm::vec3(1), true);
    std::vector<Collider*> heard;
    Record(gate, journal, stepper).onEnter = [&](Collider& other) { heard.push_back(&other); };
    Run(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], &right);
}

// The overlap is tracked whether or not anyone listens. A recorder enabled in the second step
// therefore joins in with a stay; the enter it missed is not repeated.
TEST_F(TriggerTest, OnlyActiveEnabledBehavioursHear) {
    triggerLog->SetEnabled(false);
    mover->transform().SetPosition({0, 0, 0});
    Run(1);
    EXPECT_TRUE(Of("trigger").empty());
    EXPECT_EQ(Of("mover"), (Journal{"1 mover:enter trigger"}));
    triggerLog->SetEnabled(true);
    Run(1);
    EXPECT_EQ(Of("trigger"), (Journal{"2 trigger:stay mover"}));
}

TEST_F(TriggerTest, SwitchedOffColliderLeavesWithAnExitForTheOtherSide) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> off;
    };
    std::vector<Case> cases = {
        {"collider disabled", [](SceneObject& o) { o.Find<Collider>()->SetEnabled(false); }},
        {"object deactivated", [](SceneObject& o) { o.SetActiveFlag(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine, clock and log, so the steps count from 1 again and
        // nothing is left over from the case before.
        Engine local;
        Journal log;
        auto& clock = local.CreateObject("clock").Add<Stepper>();
        SceneObject& zone = MakeBox(local, "zone", {0, 0, 0}, glm::vec3(1), true);
        SceneObject& visitor = MakeBox(local, "visitor", {0.2f, 0, 0});
        Record(zone, log, &clock);
        Record(visitor, log, &clock);
        RunSteps(local, clock, 2);
        c.off(visitor);
        // Three steps, though the exit is due in the first, to show that it comes once. The
        // visitor hears no exit of its own, even when just its collider is off and its recorder is
        // still enabled.
        RunSteps(local, clock, 3);
        EXPECT_EQ(log,
                  (Journal{"1 zone:enter visitor", "1 visitor:enter zone", "2 zone:stay visitor",
                           "2 visitor:stay zone", "3 zone:exit visitor"}));
    }
}

TEST_F(TriggerTest, DestroyedColliderLeavesSilently) {
    mover->transform().SetPosition({0.2f, 0, 0});
    Run(2);
    // Gone at the end of the frame; any step before that still sees it.
    engine.Destroy(*mover);
    engine.Step();
    // The frame that removes the mover may hold fixed steps of its own, so the last step that
    // could see it is read from the clock. If last is 3, the trigger hears an enter at 1 and stays
    // at 2 and 3; the exit that Sequence adds is taken off again.
    int last = stepper->steps;
    Run(3);
    Journal expected = Sequence("trigger", "mover", 1, last + 1);
    expected.pop_back();
    EXPECT_EQ(Of("trigger"), expected);

    // A collider component destroyed on its own goes at once, the same way.
    journal.clear();
    SceneObject& other = MakeBox(engine, "other", {-0.2f, 0, 0});
    Run(2);
    engine.Destroy(*other.Find<Collider>());
    Run(2);
    // Three steps were run after `last`, so the new box is first seen in the fourth.
    int entered = last + 4;
    EXPECT_EQ(Of("trigger"), (Journal{std::to_string(entered) + " trigger:enter other",
                                      std::to_string(entered + 1) + " trigger:stay other"}));
}

// Two triggers share one spot, so the mover has reports still to come when the first callback
// destroys it. The lines between the two triggers are left out of the comparison, and the final
// count of 2 is their colliders.
TEST_F(TriggerTest, DestroyingTheOtherObjectInsideEnterIsSafe) {
    SceneObject& second = MakeBox(engine, "second", {0, 0, 0}, glm::vec3(1), true);
    Record(second, journal, stepper);
    triggerLog->onEnter = [&](Collider& other) {
        if (other.object().name == "mover") engine.Destroy(other.object());
    };
    mover->transform().SetPosition({0.2f, 0, 0});
    Run(4);
    // The mover lasts to the end of the frame, so everyone hears that step's news; after
    // that it is gone without an exit.
    Journal aboutMover;
    for (const std::string& line : journal)
        if (line.find("mover") != std::string::npos) aboutMover.push_back(line);
    EXPECT_EQ(aboutMover, (Journal{"1 trigger:enter mover", "1 mover:enter trigger",
                                   "1 mover:enter second", "1 second:enter mover"}));
    EXPECT_EQ(engine.Find("mover"), nullptr);
    EXPECT_EQ(engine.Get<PhysicsWorld>().colliderCount(), 2u);
}

// The mover's object and recorder live on, yet it hears nothing, because its own enter was still
// waiting when the collider went. The two triggers carry on with each other undisturbed.
TEST_F(TriggerTest, DestroyingTheColliderInsideEnterSkipsItsLaterReports) {
    // Destroying a component is immediate: the rest of the step's reports about it are dropped.
    SceneObject& second = MakeBox(engine, "second", {0, 0, 0}, glm::vec3(1), true);
    Record(second, journal, stepper);
    triggerLog->onEnter = [&](Collider& other) {
        if (other.object().name == "mover") engine.Destroy(other);
    };
    mover->transform().SetPosition({0.2f, 0, 0});
    Run(3);
    EXPECT_EQ(Of("trigger"), (Journal{"1 trigger:enter mover", "1 trigger:enter second",
                                      "2 trigger:stay second", "3 trigger:stay second"}));
    EXPECT_TRUE(Of("mover").empty());
    EXPECT_EQ(Of("second"), (Journal{"1 second:enter trigger", "2 second:stay trigger",
                                     "3 second:stay trigger"}));
}

// Unlike destroying it, disabling the collider lets the mover's own enter through in that step.
// The next step then gives the trigger an exit, and the mover nothing.
TEST_F(TriggerTest, DisablingTheColliderInsideEnterExitsNextStep) {
    triggerLog->onEnter = [&](Collider& other) { other.SetEnabled(false); };
    mover->transform().SetPosition({0.2f, 0, 0});
    Run(3);
    EXPECT_EQ(journal,
              (Journal{"1 trigger:enter mover", "1 mover:enter trigger", "2 trigger:exit mover"}));
}

// The trigger outlives its own callback, as objects go at the end of the frame, so the mover still
// hears the enter. It gets no exit afterwards, and its collider is the one left in the world.
TEST_F(TriggerTest, DestroyingItselfInsideEnterIsSafe) {
    triggerLog->onEnter = [&](Collider&) { engine.Destroy(*trigger); };
    mover->transform().SetPosition({0.2f, 0, 0});
    Run(3);
    EXPECT_EQ(journal, (Journal{"1 trigger:enter mover", "1 mover:enter trigger"}));
    EXPECT_EQ(engine.Get<PhysicsWorld>().colliderCount(), 1u);
}

}  // namespace
