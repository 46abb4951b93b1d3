#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SpawnPool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;

namespace {

// A shot's behaviour: counts its starts and keeps what its run changed.
class Shot : public Behaviour {
public:
    int starts = 0;
    int frames = 0;
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
    void StartStep() override {
        ++starts;
        frames = 0;
    }
    void FrameStep() override { ++frames; }
};

// A shot and its streak, as built: the streak at (0, 0, -1), shown.
Template ShotTemplate() {
    return Template("Shot", [](SceneObject& root) {
        root.tag = "Live";
        root.Add<Shot>();
        root.Add<PhysicsBody>().useGravity = false;
        SceneObject& streak = root.engine().CreateObject("Streak", &root.transform());
        streak.transform().SetLocalPosition({0, 0, -1});
        streak.Add<Shot>();
    });
}

SceneObject& StreakOf(SceneObject& shot) {
    return shot.transform().children().front()->object();
}

// A copy destroyed is parked, not destroyed, and the next spawn takes it back as it was
// built, wakes it and starts it again; Refs to its last run, and a destroy still waiting for
// that run, never reach the new one.
TEST(SpawnPoolTest, ACopyDestroyedIsTakenBackAsBuiltAndStartsAgain) {
    Engine engine;
    SpawnPool pool(engine, ShotTemplate(), 4,
                   [](SceneObject& root) { root.Find<PhysicsBody>()->ResetMotion(); });
    SceneObject& first = pool.Spawn({1, 2, 3});
    engine.Step();
    Shot& shot = *first.Find<Shot>();
    ASSERT_EQ(shot.starts, 1);
    // The run changes the copy: its tag, its streak, a switched-off part, its motion.
    first.tag = "Spent";
    StreakOf(first).transform().SetLocalPosition({5, 5, 5});
    StreakOf(first).Find<Shot>()->SetEnabled(false);
    first.Find<PhysicsBody>()->SetVelocity({0, 0, 40});
    Ref<SceneObject> lastRun(first);
    engine.Destroy(first, 2.0f);  // still waiting when the copy comes back
    engine.Destroy(first);
    engine.Step();

    EXPECT_FALSE(lastRun) << "a parked copy reads as gone";
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.parkedCount(), 1u);
    EXPECT_FALSE(first.activeFlag());
    EXPECT_EQ(engine.Get<PhysicsWorld>().physicsBodyCount(), 0u);

    SceneObject& again = pool.Spawn({7, 0, 0});
    EXPECT_EQ(&again, &first) << "no new copy while one is parked";
    EXPECT_EQ(pool.parkedCount(), 0u);
    EXPECT_TRUE(again.activeInScene());
    EXPECT_EQ(again.tag, "Live");
    EXPECT_EQ(again.transform().position(), glm::vec3(7, 0, 0));
    EXPECT_EQ(StreakOf(again).transform().localPosition(), glm::vec3(0, 0, -1));
    EXPECT_TRUE(StreakOf(again).Find<Shot>()->enabled());
    EXPECT_EQ(shot.enables, 2);
    EXPECT_EQ(again.Find<PhysicsBody>()->velocity(), glm::vec3(0)) << "the reset's work";
    EXPECT_EQ(engine.Get<PhysicsWorld>().physicsBodyCount(), 1u);
    engine.Step();
    EXPECT_EQ(shot.starts, 2) << "started again before its first frame";
    EXPECT_EQ(shot.frames, 1);

    engine.StepSeconds(2.5);
    EXPECT_TRUE(again.activeInScene()) << "the last run's delayed destroy must not end this one";
    EXPECT_EQ(pool.parkedCount(), 0u);
}

// The pool never holds more than its limit: with every copy in flight the oldest one is
// taken back early, and its old Refs read as empty.
TEST(SpawnPoolTest, WithEveryCopyInFlightTheOldestIsTakenBack) {
    Engine engine;
    SpawnPool pool(engine, ShotTemplate(), 2);
    SceneObject& a = pool.Spawn({0, 0, 0});
    SceneObject& b = pool.Spawn({0, 0, 1});
    engine.Step();
    Ref<SceneObject> aRun(a), bRun(b);
    std::size_t objects = engine.objectCount();

    SceneObject& c = pool.Spawn({0, 0, 2});
    EXPECT_EQ(&c, &a);
    EXPECT_FALSE(aRun);
    EXPECT_TRUE(bRun) << "the newer copy flies on";
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(engine.objectCount(), objects) << "nothing new was built";
    EXPECT_EQ(c.transform().position(), glm::vec3(0, 0, 2));
    engine.Step();
    EXPECT_EQ(c.Find<Shot>()->starts, 2);

    SceneObject& d = pool.Spawn({0, 0, 3});
    EXPECT_EQ(&d, &b) << "then the next oldest";
}

// A copy taken back runs after everything made before it, as a new copy would.
TEST(SpawnPoolTest, ACopyTakenBackRunsAfterWhatWasMadeBeforeIt) {
    Engine engine;
    SpawnPool pool(engine, ShotTemplate(), 4);
    SceneObject& shot = pool.Spawn({0, 0, 0});
    engine.Step();
    engine.Destroy(shot);
    engine.Step();
    SceneObject& later = engine.CreateObject("later");
    pool.Spawn({0, 0, 0});
    std::vector<SceneObject*> roots = engine.RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], &later);
    EXPECT_EQ(roots[1], &shot);
}

// Writes its object's name down in each frame step.
class Roll : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void FrameStep() override { journal->push_back(object().name); }
};

// Copies taken back after other objects went for good (the lists closed up under them) run,
// and are listed, in the order they woke, after everything else.
TEST(SpawnPoolTest, CopiesTakenBackAfterTheListsCloseUpRunInTheOrderTheyWoke) {
    Engine engine;
    std::vector<std::string> journal;
    auto named = [&](std::string name) {
        return Template(name, [&journal, name](SceneObject& root) {
            root.name = name;
            root.Add<Roll>().journal = &journal;
        });
    };
    SceneObject& doomed = engine.Spawn(named("doomed"), {0, 0, 0});
    SpawnPool first(engine, named("a"), 2), second(engine, named("c"), 2);
    SceneObject& a = first.Spawn({0, 0, 0});
    engine.Spawn(named("b"), {0, 0, 0});
    SceneObject& c = second.Spawn({0, 0, 0});
    engine.Spawn(named("d"), {0, 0, 0});
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed", "a", "b", "c", "d"}));

    engine.Destroy(doomed);
    engine.Destroy(a);
    engine.Destroy(c);
    engine.Step();
    EXPECT_EQ(&second.Spawn({0, 0, 0}), &c);
    EXPECT_EQ(&first.Spawn({0, 0, 0}), &a);
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "d", "c", "a"}));
    std::vector<std::string> roots;
    for (SceneObject* o : engine.RootObjects()) roots.push_back(o->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"b", "d", "c", "a"}));
}

// Without its pool a copy is an ordinary object: its destroy is a real one.
TEST(SpawnPoolTest, ACopyOutlivingItsPoolIsDestroyedForGood) {
    Engine engine;
    auto pool = std::make_unique<SpawnPool>(engine, ShotTemplate(), 4);
    Ref<SceneObject> shot(pool->Spawn({0, 0, 0}));
    engine.Step();
    pool.reset();
    engine.Destroy(*shot.Get());
    engine.Step();
    EXPECT_FALSE(shot);
    EXPECT_EQ(engine.objectCount(), 0u);
}

// A piece that counts each call it gets, and draws from the game's random source as it sets
// up, as many behaviours do.
class StockPiece : public Behaviour {
public:
    int prepares = 0, setUps = 0, enables = 0, starts = 0;
    float drawn = 0;

protected:
    void Prepare() override { ++prepares; }
    void SetUp() override {
        ++setUps;
        drawn = engine().random().Range(0.0f, 1.0f);
    }
    void OnEnabled() override { ++enables; }
    void StartStep() override { ++starts; }
};

Template StockTemplate() {
    return Template("Piece", [](SceneObject& root) {
        root.tag = "Live";
        root.Add<StockPiece>();
        root.Add<PhysicsBody>().useGravity = false;
        SceneObject& part = root.engine().CreateObject("Part", &root.transform());
        part.transform().SetLocalPosition({0, 0, -1});
        part.Add<StockPiece>();
    });
}

std::vector<StockPiece*> StockPiecesIn(Engine& engine) {
    std::vector<StockPiece*> all;
    for (SceneObject* root : engine.RootObjects())
        for (StockPiece* c : root->FindAllInChildren<StockPiece>(true)) all.push_back(c);
    return all;
}

// A stock is made parked: nothing of it sets up, is enabled, starts, draws a random number
// or enters the physics world, even over frames; only its preparation has run, once per piece.
TEST(SpawnPoolTest, AStockWaitsParkedWithOnlyItsPreparationDone) {
    Engine engine, untouched;
    SpawnPool pool(engine, StockTemplate(), 8);
    pool.Stock(3);
    engine.Step();
    engine.Step();
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.parkedCount(), 3u);
    std::vector<StockPiece*> pieces = StockPiecesIn(engine);
    ASSERT_EQ(pieces.size(), 6u);
    for (StockPiece* c : pieces) {
        EXPECT_EQ(c->prepares, 1);
        EXPECT_EQ(c->setUps + c->enables + c->starts, 0);
        EXPECT_FALSE(c->object().activeInScene());
    }
    EXPECT_EQ(engine.Get<PhysicsWorld>().physicsBodyCount(), 0u);
    untouched.Step();
    untouched.Step();
    EXPECT_EQ(engine.random().Range(0, 1 << 30), untouched.random().Range(0, 1 << 30));
}

// A copy woken from the stock runs exactly as a brand-new copy of an unstocked pool: set up,
// enabled and started once, as built, drawing the same random numbers, and prepared no more.
TEST(SpawnPoolTest, ACopyWokenFromTheStockRunsAsANewOne) {
    Engine stocked, fresh;
    SpawnPool warm(stocked, StockTemplate(), 8);
    SpawnPool cold(fresh, StockTemplate(), 8);
    warm.Stock(2);
    SceneObject& a = warm.Spawn({4, 0, 2});
    SceneObject& b = cold.Spawn({4, 0, 2});
    stocked.Step();
    fresh.Step();
    EXPECT_EQ(warm.size(), 2u) << "waking one makes no new copy";
    EXPECT_EQ(warm.parkedCount(), 1u);
    EXPECT_TRUE(a.activeInScene());
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.transform().position(), b.transform().position());
    EXPECT_EQ(a.transform().children().front()->localPosition(), glm::vec3(0, 0, -1));
    EXPECT_EQ(stocked.Get<PhysicsWorld>().physicsBodyCount(), 1u);
    std::vector<StockPiece*> woken = a.FindAllInChildren<StockPiece>();
    std::vector<StockPiece*> made = b.FindAllInChildren<StockPiece>();
    ASSERT_EQ(woken.size(), 2u);
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < woken.size(); ++i) {
        EXPECT_EQ(woken[i]->prepares, 1);
        EXPECT_EQ(woken[i]->setUps, 1);
        EXPECT_EQ(woken[i]->enables, 1);
        EXPECT_EQ(woken[i]->starts, 1);
        EXPECT_EQ(woken[i]->drawn, made[i]->drawn);
    }
    EXPECT_EQ(stocked.random().Range(0, 1 << 30), fresh.random().Range(0, 1 << 30));
}

// Play that needs more than the stock still gets its copies; a stock never passes the limit.
TEST(SpawnPoolTest, APoolGrowsPastItsStockUpToItsLimit) {
    Engine engine;
    SpawnPool pool(engine, StockTemplate(), 4);
    pool.Stock(2);
    std::vector<SceneObject*> inFlight;
    for (int i = 0; i < 3; ++i) inFlight.push_back(&pool.Spawn({0, 0, 0}));
    engine.Step();
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.parkedCount(), 0u);
    for (SceneObject* o : inFlight) EXPECT_EQ(o->Find<StockPiece>()->starts, 1);
    pool.Stock(10);
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.parkedCount(), 1u);
}

}  // namespace
