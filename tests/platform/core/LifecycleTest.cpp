#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

std::vector<std::string>* gJournal = nullptr;

class Probe : public Behaviour {
public:
    std::string id = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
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
    engine.CreateObject("a").AddComponent<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    journal.clear();
    // 1/60 s is less than one fixed step; the second frame carries over.
    engine.Step();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate",
                                                 "p:FixedUpdate", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, BatchAwakensAfterValuesAreSetAndInCreationOrder) {
    Engine engine;
    engine.BeginBatch();
    auto& first = engine.CreateObject("a").AddComponent<Probe>();
    first.id = "first";
    auto& second = engine.CreateObject("b").AddComponent<Probe>();
    second.id = "second";
    EXPECT_TRUE(journal.empty());
    engine.EndBatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:Awake",
                                                 "second:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
    Engine engine;
    engine.BeginBatch();
    GameObject& o = engine.CreateObject("a");
    o.AddComponent<Probe>();
    o.SetActive(false);
    engine.EndBatch();
    engine.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    engine.Step();
    EXPECT_EQ(journal.front(), "p:Awake");
    EXPECT_EQ(journal[2], "p:Start");
    journal.clear();
    o.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable"}));
}

TEST_F(LifecycleTest, AnObjectActivatedInsideABatchWakesWithIt) {
    Engine engine;
    GameObject& o = engine.CreateObject("a");
    o.SetActive(false);
    o.AddComponent<Probe>();
    engine.BeginBatch();
    o.SetActive(true);
    EXPECT_TRUE(journal.empty());
    engine.EndBatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal.back(), "p:OnDisable");
    parent.SetActive(true);
    EXPECT_EQ(journal.back(), "p:OnEnable");
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndEmptiesRefs) {
    Engine engine;
    GameObject& o = engine.CreateObject("a");
    Ref<Probe> probe = o.AddComponent<Probe>();
    Ref<GameObject> ref = o;
    engine.Step();
    journal.clear();
    engine.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Engine engine;
    GameObject& o = engine.CreateObject("a");
    Ref<Probe> probe = o.AddComponent<Probe>();
    engine.Step();
    journal.clear();
    engine.Destroy(*probe);
    EXPECT_FALSE(probe);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    engine.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(engine.Find("a"), &o);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    Engine engine;
    Ref<GameObject> ref = engine.CreateObject("a");
    engine.Destroy(*ref, 0.5f);
    engine.StepFrames(29);
    EXPECT_TRUE(ref);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    Ref<GameObject> child = engine.CreateObject("child", &parent.transform());
    engine.Destroy(parent);
    engine.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
    Engine engine;
    auto& p = engine.CreateObject("a").AddComponent<Probe>();
    p.SetEnabled(false);
    journal.clear();
    engine.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    p.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal[0], "p:OnEnable");
    EXPECT_EQ(journal[1], "p:Start");
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    Engine engine;
    engine.scenes().Register("One", [](Engine& e) {
        auto& keep = e.CreateObject("keeper").AddComponent<Probe>();
        keep.id = "keep";
        e.DontDestroyOnLoad(keep.gameObject());
        e.CreateObject("local").AddComponent<Probe>().id = "local";
    });
    engine.scenes().Register("Two", [](Engine& e) { e.CreateObject("two"); });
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
    EXPECT_NE(std::find(journal.begin(), journal.end(), "local:OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "keep:Loaded Two"), journal.end());
    EXPECT_EQ(engine.scenes().IndexOf("Two"), 1);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    auto log = std::make_unique<CapturedLog>();
    CapturedLog* lines = log.get();
    Services services;
    services.log = std::move(log);
    Engine engine(std::move(services));
    engine.LoadScene("Nowhere");
    EXPECT_FALSE(engine.pendingSceneLoad());
    ASSERT_EQ(lines->lines.size(), 1u);
    EXPECT_NE(lines->lines[0].find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, InstantiateBuildsTheWholeCopyBeforeAwake) {
    Engine engine;
    Prefab prefab("Car", [](GameObject& root) {
        GameObject& wheel = root.engine().CreateObject("wheel", &root.transform());
        wheel.AddComponent<Probe>().id = "wheel";
        root.AddComponent<Probe>().id = "car";
    });
    GameObject& car = engine.Instantiate(prefab, {1, 2, 3});
    EXPECT_EQ(car.name, "Car");
    EXPECT_EQ(car.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(car.transform().Find("wheel")->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(journal, (std::vector<std::string>{"car:Awake", "car:OnEnable", "wheel:Awake",
                                                 "wheel:OnEnable"}));
}

}  // namespace
