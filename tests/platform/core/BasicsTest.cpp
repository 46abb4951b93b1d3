/*
 * Exercises the random source, events and transforms through their public calls. The transform
 * tests create objects in a local Engine and mostly compare with a small tolerance, because world
 * poses come out of float arithmetic. The last part runs one test body over a table of edits: each
 * edit is applied to two chains built alike, one of which was read beforehand, and both must then
 * agree exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

using namespace lf;

namespace {

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeBoth) {
    Random r(7);
    // A set drops counts and order, so comparing it with {0, 1, 2, 3} checks two things at once: 4
    // never came up, and each lower value did.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    // The two start at the opposite ends, so the first draw replaces both: min(1, f) and max(0, f)
    // are each f.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float f = r.Range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The draws need only come near the ends. An even spread of 20000 would put about 20 of them
    // below 0.001, and the fixed seed makes the outcome repeatable.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The |= operator does not short-circuit, so c draws on each pass and stays level with a
        // and b. One difference in ten is enough, since different seeds may still agree on single
        // values.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(EventTest, StartsHarmlessAndCallsHandlersInOrder) {
    Event<int> e;
    e.Raise(3);  // nothing subscribed: fine
    std::vector<int> calls;
    // The value Add returns is what -= needs later to remove this handler. Raise(2) gives 2 and
    // then 20; once the first handler is gone, Raise(1) gives only 10.
    auto first = e.Add([&](int v) { calls.push_back(v); });
    e += [&](int v) { calls.push_back(v * 10); };
    e.Raise(2);
    e -= first;
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{2, 20, 10}));
    EXPECT_EQ(e.HandlerCount(), 2u);  // the do-nothing handler stays
}

TEST(TransformTest, EulerAnglesApplyZThenXThenY) {
    Engine engine;
    Transform& t = engine.CreateObject("t").transform();
    t.SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(t.forward().z, -1, 1e-5f);
    t.SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(t.forward().x, 1, 1e-5f);  // left-handed: +90 about y turns +z to +x
    t.SetEulerAngles({90, 0, 0});
    EXPECT_NEAR(t.forward().y, -1, 1e-5f);  // pitch down
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 45, 5), glm::vec3(0, 270, 180)}) {
        t.SetEulerAngles(e);
        glm::quat back = EulerToQuat(t.eulerAngles());
        // Different angle triples can describe one rotation, so rotations are compared instead of
        // angles. A quaternion and its negation also turn alike, hence the absolute value of the
        // dot product.
        EXPECT_NEAR(std::abs(glm::dot(back, t.rotation())), 1, 1e-5f);
    }
}

TEST(TransformTest, ParentingKeepsWorldPlacementAndChildrenFollow) {
    Engine engine;
    Transform& parent = engine.CreateObject("p").transform();
    Transform& child = engine.CreateObject("c").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetPosition({10, 0, 4});
    // The world offset (0, 0, 4) becomes a local position of (-2, 0, 0): undoing the 90 degree
    // turn takes +z to -x, and undoing the scale halves it. The local scale becomes 0.5 to keep
    // the world scale at 1.
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(10, 0, 4)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(child.worldScale(), glm::vec3(1)), 0, 1e-5f);
    // The local values stay as they are, so the child lands at (0, 5, 0) plus the same turned and
    // scaled offset (0, 0, 4).
    parent.SetPosition({0, 5, 0});
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(0, 5, 4)), 0, 1e-5f);
    EXPECT_EQ(parent.Find("c"), &child);
    EXPECT_EQ(parent.childCount(), 1);
    child.SetParent(nullptr);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(0, 5, 4)), 0, 1e-5f);
}

// A three-level chain (and a spare parent); the edit is applied to it.
struct Chain {
    // Must stay the first member: members are initialised in declaration order, and the references
    // below are taken from this engine.
    Engine engine;
    Transform& top = engine.CreateObject("top").transform();
    Transform& middle = engine.CreateObject("middle").transform();
    Transform& leaf = engine.CreateObject("leaf").transform();
    Transform& spare = engine.CreateObject("spare").transform();
    Chain() {
        top.SetPosition({1, 2, 3});
        top.SetEulerAngles({10, 20, 30});
        middle.SetParent(&top);
        // Local values are set after SetParent, which rewrites them to keep the world placement;
        // set earlier, they would be changed by it.
        middle.SetLocalPosition({0, 1, 4});
        middle.SetLocalScale({2, 1, 0.5f});
        leaf.SetParent(&middle);
        leaf.SetLocalPosition({3, 0, -1});
        leaf.SetLocalEulerAngles({0, 45, 0});
        spare.SetPosition({-5, 0, 9});
        spare.SetEulerAngles({0, 0, 60});
    }
};

struct ChainEdit {
    std::string name;
    std::function<void(Chain&)> edit;
};

// GoogleTest finds this by argument-dependent lookup and prints the edit's name for a parameter
// instead of its raw bytes.
void PrintTo(const ChainEdit& e, std::ostream* os) {
    *os << e.name;
}

class WorldPoseTest : public testing::TestWithParam<ChainEdit> {};

// The world pose is kept between reads: one read before an edit up the chain must not
// survive it. Expected: exactly what a chain that was never read gives.
TEST_P(WorldPoseTest, ReadBeforeAnEditUpTheChainFollowsIt) {
    Chain read, fresh;
    (void)read.leaf.position();
    (void)read.leaf.rotation();
    (void)read.leaf.worldToLocalMatrix();
    (void)read.middle.worldScale();
    GetParam().edit(read);
    GetParam().edit(fresh);
    // Exact equality is meant here: both chains went through the same calls, so even rounding must
    // match, and a tolerance could hide a slightly stale pose.
    EXPECT_EQ(read.leaf.position(), fresh.leaf.position());
    EXPECT_EQ(read.leaf.rotation(), fresh.leaf.rotation());
    EXPECT_EQ(read.leaf.worldScale(), fresh.leaf.worldScale());
    EXPECT_EQ(read.leaf.localToWorldMatrix(), fresh.leaf.localToWorldMatrix());
    EXPECT_EQ(read.leaf.worldToLocalMatrix(), fresh.leaf.worldToLocalMatrix());
}

// The edits reach the leaf from each level: the top, the middle, a change of parent, and the leaf
// itself. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    TransformTest, WorldPoseTest,
    testing::Values(ChainEdit{"TopMoves",
                              [](Chain& c) {
                                  c.top.SetPosition({7, -1, 2});
                              }},
                    ChainEdit{"TopTurns",
                              [](Chain& c) {
                                  c.top.Rotate({0, 30, 0});
                              }},
                    ChainEdit{"MiddleScales",
                              [](Chain& c) {
                                  c.middle.SetLocalScale({1, 3, 1});
                              }},
                    ChainEdit{"MiddleMovesUnderTheSpare",
                              [](Chain& c) { c.middle.SetParent(&c.spare, false); }},
                    ChainEdit{"LeafLeavesTheChain", [](Chain& c) { c.leaf.SetParent(nullptr); }},
                    ChainEdit{"LeafMovesItself",
                              [](Chain& c) {
                                  c.leaf.SetPosition({0, 0, 20});
                              }}),
    [](const testing::TestParamInfo<ChainEdit>& info) { return info.param.name; });

}  // namespace
