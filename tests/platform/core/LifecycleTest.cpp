/*
 * Checks when an engine calls the hooks of its behaviours: on creation, in frames, on activity
 * changes, on destruction and on scene loads. A Probe writes one line per hook, its id and the
 * hook's name, into a journal that the fixture owns and a global pointer reaches. The tests step
 * the engine and compare the journal with the lines they expect, often clearing it first to look
 * at one phase alone. Engines are local to the test bodies, so they are gone before TearDown
 * clears the pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

// Probes are made by Add<Probe>() without arguments, so they reach the journal through this
// pointer. Note does not check it, so it must be set whenever a hook can run.
std::vector<std::string>* gJournal = nullptr;

class Probe : public Behaviour {
public:
    // Read at the moment a hook fires. Outside a batch SetUp and OnEnabled run inside Add, so they
    // are noted as "p" before a caller can set another id.
    std::string id = "p";
    void SetUp() override { Note("SetUp"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void StartStep() override { Note("StartStep"); }
    void PhysicsStep() override { Note("PhysicsStep"); }
    void FrameStep() override { Note("FrameStep"); }
    void LateFrameStep() override { Note("LateFrameStep"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnRemoved() override { Note("OnRemoved"); }
    void OnSceneLoaded(std::string_view name) override { Note("Loaded " + std::string(name)); }

private:
    void Note(const std::string& what) { gJournal->push_back(id + ":" + what); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gJournal = &journal; }
    void TearDown() override { gJournal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Engine engine;
    engine.CreateObject("a").Add<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:SetUp", "p:OnEnabled"}));
    journal.clear();
    // 1/60 s is less than one fixed step; the second frame carries over.
    engine.Step();
    engine.Step();
    // Two frames make 2/60 s, about 0.033, which holds one fixed step. PhysicsStep therefore comes
    // once, ahead of the second FrameStep, and StartStep is not repeated.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:StartStep", "p:FrameStep", "p:LateFrameStep",
                                        "p:PhysicsStep", "p:FrameStep", "p:LateFrameStep"}));
}

TEST_F(LifecycleTest, BatchAwakensAfterValuesAreSetAndInCreationOrder) {
    Engine engine;
    engine.BeginBatch();
    auto& first = engine.CreateObject("a").Add<Probe>();
    first.id = "first";
    auto& second = engine.CreateObject("b").Add<Probe>();
    second.id = "second";
    // Both Add calls have returned without running a hook; this delay is what lets the ids be set
    // in time.
    EXPECT_TRUE(journal.empty());
    engine.EndBatch();
    // Each probe gets its SetUp and OnEnabled together before the next one's turn; the hooks are
    // not grouped by kind.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:SetUp", "first:OnEnabled", "second:SetUp",
                                                 "second:OnEnabled"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
    Engine engine;
    engine.BeginBatch();
    SceneObject& o = engine.CreateObject("a");
    o.Add<Probe>();
    // This must come before EndBatch. Without the batch, Add would already have set the probe up
    // on a still active object.
    o.SetActiveFlag(false);
    engine.EndBatch();
    engine.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    o.SetActiveFlag(true);
    engine.Step();
    EXPECT_EQ(journal.front(), "p:SetUp");
    // Index 2 leaves one place between SetUp and StartStep, the one OnEnabled takes.
    EXPECT_EQ(journal[2], "p:StartStep");
    journal.clear();
    o.SetActiveFlag(false);
    // OnDisabled is noted inside SetActiveFlag itself, with no frame in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisabled"}));
}

TEST_F(LifecycleTest, AnObjectActivatedInsideABatchWakesWithIt) {
    Engine engine;
    SceneObject& o = engine.CreateObject("a");
    o.SetActiveFlag(false);
    // Adding to an inactive object runs no hook, so the probe enters the batch still waiting for
    // its SetUp.
    o.Add<Probe>();
    engine.BeginBatch();
    o.SetActiveFlag(true);
    EXPECT_TRUE(journal.empty());
    engine.EndBatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:SetUp", "p:OnEnabled"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent.transform());
    child.Add<Probe>();
    parent.SetActiveFlag(false);
    EXPECT_FALSE(child.activeInScene());
    // The child's own flag is untouched by its parent; only the combined state, activeInScene,
    // changes. That is why it comes back when the parent does.
    EXPECT_TRUE(child.activeFlag());
    EXPECT_EQ(journal.back(), "p:OnDisabled");
    parent.SetActiveFlag(true);
    EXPECT_EQ(journal.back(), "p:OnEnabled");
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndEmptiesRefs) {
    Engine engine;
    SceneObject& o = engine.CreateObject("a");
    // A Ref can still be asked after its target is gone, while the plain reference o must not be
    // used after the Step that removes the object.
    Ref<Probe> probe = o.Add<Probe>();
    Ref<SceneObject> ref = o;
    engine.Step();
    journal.clear();
    engine.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // No step hook is listed: once Destroy is called, the probe gets no FrameStep in the frame
    // that removes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisabled", "p:OnRemoved"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Engine engine;
    SceneObject& o = engine.CreateObject("a");
    Ref<Probe> probe = o.Add<Probe>();
    engine.Step();
    journal.clear();
    engine.Destroy(*probe);
    // A destroyed component's Ref is empty at once, before any Step, unlike the Ref to a whole
    // object, which holds until the frame ends.
    EXPECT_FALSE(probe);
    EXPECT_EQ(o.Find<Probe>(), nullptr);
    engine.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisabled", "p:OnRemoved"}));
    EXPECT_EQ(engine.Find("a"), &o);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    Engine engine;
    Ref<SceneObject> ref = engine.CreateObject("a");
    engine.Destroy(*ref, 0.5f);
    // At 1/60 s a frame, 0.5 s is 30 frames: after 29 frames, about 0.483 s, the object is still
    // there, and the next frame removes it.
    engine.StepFrames(29);
    EXPECT_TRUE(ref);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    Ref<SceneObject> child = engine.CreateObject("child", &parent.transform());
    engine.Destroy(parent);
    engine.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
    Engine engine;
    auto& p = engine.CreateObject("a").Add<Probe>();
    p.SetEnabled(false);
    // Drops the lines from Add and from the switch-off, so that the empty journal below speaks for
    // the two frames alone.
    journal.clear();
    engine.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    p.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal[0], "p:OnEnabled");
    // StartStep was put off, not lost: it runs in the first frame in which the probe is enabled.
    EXPECT_EQ(journal[1], "p:StartStep");
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    Engine engine;
    engine.scenes().Register("One", [](Engine& e) {
        auto& keep = e.CreateObject("keeper").Add<Probe>();
        keep.id = "keep";
        e.KeepAcrossSceneLoads(keep.object());
        e.CreateObject("local").Add<Probe>().id = "local";
    });
    engine.scenes().Register("Two", [](Engine& e) { e.CreateObject("two"); });
    // LoadSceneNow has swapped the scene by the time it returns, whereas LoadScene below only
    // leaves a request.
    engine.LoadSceneNow("One");
    EXPECT_EQ(engine.activeSceneName(), "One");
    engine.Step();
    journal.clear();
    engine.LoadScene("Two");
    EXPECT_NE(engine.Find("local"), nullptr);  // the load waits for the frame's end
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "Two");
    EXPECT_EQ(engine.Find("local"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_NE(engine.Find("two"), nullptr);
    // Searched for instead of compared as a whole, because the same frame also notes other hooks
    // of both probes.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "local:OnRemoved"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "keep:Loaded Two"), journal.end());
    EXPECT_EQ(engine.scenes().IndexOf("Two"), 1);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    auto log = std::make_unique<CapturedLog>();
    // Taken before ownership moves into the services and then the engine; the pointer is good only
    // while that engine lives.
    CapturedLog* lines = log.get();
    Services services;
    services.log = std::move(log);
    Engine engine(std::move(services));
    engine.LoadScene("Nowhere");
    // The unknown name is turned down in the call itself: nothing is pending and the line is
    // logged before any Step.
    EXPECT_FALSE(engine.pendingSceneLoad());
    ASSERT_EQ(lines->lines.size(), 1u);
    EXPECT_NE(lines->lines[0].find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, InstantiateBuildsTheWholeCopyBeforeAwake) {
    Engine engine;
    Template prefab("Car", [](SceneObject& root) {
        SceneObject& wheel = root.engine().CreateObject("wheel", &root.transform());
        wheel.Add<Probe>().id = "wheel";
        root.Add<Probe>().id = "car";
    });
    SceneObject& car = engine.Spawn(prefab, {1, 2, 3});
    EXPECT_EQ(car.name, "Car");
    EXPECT_EQ(car.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(car.transform().Find("wheel")->position(), glm::vec3(1, 2, 3));
    // The wheel's probe was added first, yet the car wakes first: waking follows the objects, root
    // before child, not the Add calls. The ids set after Add appear too, so nothing wakes until
    // the builder has finished.
    EXPECT_EQ(journal, (std::vector<std::string>{"car:SetUp", "car:OnEnabled", "wheel:SetUp",
                                                 "wheel:OnEnabled"}));
}

}  // namespace
