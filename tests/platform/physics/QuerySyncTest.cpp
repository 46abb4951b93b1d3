#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;
using namespace physics_test;

namespace {

// A box beside the ray's line (x 10) is moved onto it (z 5) after the world has synced: each
// way of syncing decides whether a ray finds it there or the world still has it aside.
class QuerySyncTest : public ::testing::Test {
protected:
    QuerySyncTest() : box(&MakeBox(engine, "box", {10, 0, 5})) {}

    std::string Cast(QuerySync sync) {
        auto hit = engine.Get<PhysicsWorld>().CastRay({0, 0, 0}, {0, 0, 1}, 20, LayerMask::All(),
                                                      true, sync);
        return hit ? hit->collider->object().name : "none";
    }
    void MoveOntoTheRay() { box->transform().SetPosition({0, 0, 5}); }

    Engine engine;
    SceneObject* box;
};

TEST_F(QuerySyncTest, EachKindOfQuerySeesTheMoveWhenItShould) {
    ASSERT_EQ(Cast(QuerySync::SyncFirst), "none");
    MoveOntoTheRay();
    // Nothing brought the world up to date yet: it still has the box aside.
    EXPECT_EQ(Cast(QuerySync::AsLastSynced), "none");
    EXPECT_EQ(Cast(QuerySync::SyncFirst), "box");
    EXPECT_EQ(Cast(QuerySync::AsLastSynced), "box");
}

TEST_F(QuerySyncTest, OncePerStepSyncsOnlyTheFirstQueryAfterAStep) {
    engine.Get<PhysicsWorld>().FixedStep(0.02f);
    EXPECT_EQ(Cast(QuerySync::OncePerStep), "none");
    MoveOntoTheRay();
    EXPECT_EQ(Cast(QuerySync::OncePerStep), "none") << "synced once already since the step";
    engine.Get<PhysicsWorld>().FixedStep(0.02f);
    box->transform().SetPosition({10, 0, 5});
    engine.Get<PhysicsWorld>().FixedStep(0.02f);
    MoveOntoTheRay();
    EXPECT_EQ(Cast(QuerySync::OncePerStep), "box") << "the first query after a step syncs";
}

}  // namespace
