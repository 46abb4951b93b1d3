/*
 * Checks when the engine calls its modules, and how modules are found, made and replaced. Modules
 * and behaviours write to one journal, so a test sees the order between the two kinds as well as
 * within each. The fixture points the global at its own vector before a test and clears it
 * afterwards, when the test's local engine is already gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

std::vector<std::string>* gModuleJournal = nullptr;

void Note(const std::string& line) {
    gModuleJournal->push_back(line);
}

// Two services that only write down when the engine calls them.
template <int Order>
class ModuleProbe : public Module {
public:
    static std::unique_ptr<ModuleProbe> CreateDefault() { return std::make_unique<ModuleProbe>(); }
    // The template argument is both the sorting key and the number in the journal name, so "m10"
    // and "m20" show directly who ran first. Each value also makes a separate type, which the
    // engine can hold side by side.
    int order() const override { return Order; }
    void OnFrameBegin() override { Note(Name() + " begin"); }
    void OnFixedStep(float) override { Note(Name() + " fixed"); }
    void OnAdvance() override { Note(Name() + " advance"); }
    void OnFrameEnd() override { Note(Name() + " end"); }
    void OnRender() override { Note(Name() + " render"); }
    // Reads the object's name, so the announcement has to come while the object still exists.
    void OnObjectDestroyed(SceneObject& o) override { Note(Name() + " destroyed " + o.name); }

private:
    static std::string Name() { return "m" + std::to_string(Order); }
};
using Early = ModuleProbe<10>;
using Late = ModuleProbe<20>;

// A service with no quiet default: it is there only when provided.
class Backend : public Module {
public:
    // Without a default constructor an instance must be handed in; the id tells which of several
    // is installed.
    explicit Backend(int id) : id(id) {}
    int order() const override { return 0; }
    int id;
};

class Watcher : public Behaviour {
    void PhysicsStep() override { Note("PhysicsStep"); }
    void FrameStep() override { Note("FrameStep"); }
    void LateFrameStep() override { Note("LateFrameStep"); }
};

class Starter : public Behaviour {
    void StartStep() override { Note("StartStep"); }
};

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override { gModuleJournal = &journal; }
    void TearDown() override { gModuleJournal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(ModuleTest, ModulesRunInTheirPhasesByOrderWhateverOrderTheyJoinedIn) {
    Engine engine;
    // The later one joins first on purpose: going by joining order would put "m20" ahead in the
    // journal.
    engine.Get<Late>();
    engine.Get<Early>();
    engine.CreateObject("w").Add<Watcher>();
    engine.Step();
    journal.clear();
    engine.Step();  // the second frame holds the first fixed step
    // In each shared phase the behaviours go before the modules: PhysicsStep before "fixed",
    // FrameStep before "advance", LateFrameStep before "end". Rendering closes the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "m10 begin", "m20 begin", "PhysicsStep", "m10 fixed", "m20 fixed",
                           "FrameStep", "m10 advance", "m20 advance", "LateFrameStep", "m10 end",
                           "m20 end", "m10 render", "m20 render"}));
}

// The frame that loads a scene draws nothing: the new scene is first drawn in the next
// frame, after its start steps, and the screen keeps the old one until then.
TEST_F(ModuleTest, ALoadedSceneIsFirstDrawnOnceItHasStarted) {
    Engine engine;
    engine.Get<Early>();
    engine.scenes().Register("Two", [](Engine& e) { e.CreateObject("two").Add<Starter>(); });
    engine.Step();
    engine.LoadScene("Two");
    journal.clear();
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "Two");
    // Shows that the loading frame did reach its modules, so the missing "render" line means
    // drawing was skipped and not that nothing ran.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "m10 end"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "m10 render"), journal.end());
    journal.clear();
    engine.Step();
    const auto started = std::find(journal.begin(), journal.end(), "StartStep");
    ASSERT_NE(started, journal.end());
    // The search begins at StartStep, so a "render" noted earlier in the frame would not count.
    EXPECT_NE(std::find(started, journal.end(), "m10 render"), journal.end());
}

TEST_F(ModuleTest, ADestroyedObjectIsAnnouncedToEveryModuleOnce) {
    Engine engine;
    engine.Get<Early>();
    SceneObject& doomed = engine.CreateObject("doomed");
    engine.Destroy(doomed);
    engine.Step();
    // Counted instead of searched for, since a second announcement must fail the test as well.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "m10 destroyed doomed"), 1);
}

TEST_F(ModuleTest, FindSeesOnlyWhatIsThereGetMakesTheDefaultAndProvideReplaces) {
    Services services;
    services.Provide<Backend>(std::make_unique<Backend>(1));
    // A second Provide for the same type takes the place of the first, so the engine starts with
    // id 2.
    services.Provide<Backend>(std::make_unique<Backend>(2));
    Engine engine(std::move(services));
    ASSERT_NE(engine.Find<Backend>(), nullptr);
    EXPECT_EQ(engine.Find<Backend>()->id, 2);
    // Find makes nothing: it gives null until Get has created the module, and from then on the
    // same instance.
    EXPECT_EQ(engine.Find<Early>(), nullptr);
    Early& made = engine.Get<Early>();
    EXPECT_EQ(engine.Find<Early>(), &made);
    EXPECT_EQ(&made.engine(), &engine);
    // Replacing also works on a running engine, so a pointer from an earlier Find<Backend>()
    // should not be kept across this call.
    engine.Add<Backend>(std::make_unique<Backend>(3));
    EXPECT_EQ(engine.Find<Backend>()->id, 3);
}

}  // namespace
