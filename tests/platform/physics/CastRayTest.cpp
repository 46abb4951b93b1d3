/*
 * Checks ray queries against box colliders: which collider is hit, at what distance, point and
 * normal, and which ones the maximum distance, the layer mask and the trigger switch leave out.
 * The fixture puts three boxes on one axis; its tests move, disable, relabel or destroy them and
 * cast again, mostly with no engine step in between, so a query has to answer for the scene as it
 * stands. Further tests build turned, scaled and compound boxes of their own. The parameterised
 * suite at the end checks a box's world bounds without casting a ray.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace lf;
using namespace physics_test;

namespace {

constexpr float kTol = 1e-4f;

// Compares axis by axis, so a failure names the component that is off, and goes on after a failure
// so all three are reported.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

class CastRayTest : public ::testing::Test {
protected:
    // Three unit boxes down the +z axis, made farthest first.
    CastRayTest() {
        // A query that simply returned the first collider made would answer "far", so getting
        // "near" proves that distances are compared.
        far = &MakeBox(engine, "far", {0, 0, 15});
        mid = &MakeBox(engine, "mid", {0, 0, 10});
        near = &MakeBox(engine, "near", {0, 0, 5});
    }
    // Casts from the origin along +z, through the centres of all three boxes. The defaults filter
    // nothing out, so a test passes only the limit it is about.
    std::optional<RayHit> Forward(float maxDistance = PhysicsWorld::kInfinity,
                                  LayerMask mask = LayerMask::All(), bool triggers = true) {
        return engine.Get<PhysicsWorld>().CastRay({0, 0, 0}, {0, 0, 1}, maxDistance, mask,
                                                  triggers);
    }
    // Turns a miss into the word "none", so hits and misses compare as plain strings. An object in
    // these tests must therefore not carry that name.
    static std::string NameOf(const std::optional<RayHit>& hit) {
        return hit ? hit->collider->object().name : "none";
    }

    Engine engine;
    SceneObject* far = nullptr;
    SceneObject* mid = nullptr;
    SceneObject* near = nullptr;
};

// No engine step has run yet: colliders must be visible to queries as soon as they are made.
TEST_F(CastRayTest, NearestHitBeforeAnyStep) {
    auto hit = Forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near->Find<Collider>());
    // The box centred at z = 5 has half size 0.5, so its front face is at 4.5. The normal points
    // back towards the ray's origin.
    EXPECT_NEAR(hit->distance, 4.5f, kTol);
    ExpectVec(hit->point, {0, 0, 4.5f});
    ExpectVec(hit->normal, {0, 0, -1});
}

TEST_F(CastRayTest, AllHitsSortedByDistance) {
    // The direction has length 2 on purpose. Distances must still come out in world units, 4.5 and
    // not 2.25, so the query may not depend on a unit direction.
    std::vector<RayHit> hits = engine.Get<PhysicsWorld>().CastRayAll({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->object().name, "near");
    EXPECT_EQ(hits[1].collider->object().name, "mid");
    EXPECT_EQ(hits[2].collider->object().name, "far");
    EXPECT_NEAR(hits[0].distance, 4.5f, kTol);
    EXPECT_NEAR(hits[1].distance, 9.5f, kTol);
    EXPECT_NEAR(hits[2].distance, 14.5f, kTol);

    // From the far end the order turns round.
    std::vector<RayHit> back;
    // This overload fills the caller's vector and returns the number of hits.
    EXPECT_EQ(engine.Get<PhysicsWorld>().CastRayAll({0, 0, 20}, {0, 0, -1}, back), 3u);
    EXPECT_EQ(back[0].collider->object().name, "far");
    EXPECT_EQ(back[2].collider->object().name, "near");
}

TEST_F(CastRayTest, MaxDistanceAndMissingRays) {
    // The near face lies at 4.5, so a limit of 4.4 stops just short of it and 4.6 just reaches it.
    EXPECT_EQ(NameOf(Forward(4.4f)), "none");
    EXPECT_EQ(NameOf(Forward(4.6f)), "near");
    // A limit of 12 takes in the faces at 9.5 and below but not the one at 14.5.
    EXPECT_EQ(engine.Get<PhysicsWorld>().CastRayAll({0, 0, 0}, {0, 0, 1}, 12).size(), 2u);
    // Three ways to miss: passing above the boxes, whose tops are at y = 0.5, pointing away from
    // them, and a zero direction, which must give no hit instead of a division by its length.
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({0, 3, 0}, {0, 0, 1}));
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({0, 0, 0}, {0, 0, 0}));
}

TEST_F(CastRayTest, RayStartingInsideMissesThatCollider) {
    // The ray starts at the centre of "near". Its far side, met from within at z = 5.5, does not
    // count as a hit, so the first answer is the next box.
    auto hit = engine.Get<PhysicsWorld>().CastRay({0, 0, 5}, {0, 0, 1});
    EXPECT_EQ(NameOf(hit), "mid");
}

TEST_F(CastRayTest, LayerMaskSkipsOtherLayers) {
    near->layer = 8;
    mid->layer = 9;
    // Changing layers alone hides nothing while the mask holds every layer.
    EXPECT_EQ(NameOf(Forward()), "near");
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, ~LayerMask::Of(8))), "mid");
    // "far" was never given a layer, so this also shows that new objects start on layer 0.
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, LayerMask::Of(0))), "far");
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, LayerMask::None())), "none");
    // "near" on 8 and "far" on 0 pass the joined mask; "mid" on 9 lies between them and is skipped
    // without ending the search.
    EXPECT_EQ(engine.Get<PhysicsWorld>()
                  .CastRayAll({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity,
                              LayerMask::Of(8) | LayerMask::Of(0))
                  .size(),
              2u);
}

TEST_F(CastRayTest, TriggersHitOnlyWhenAsked) {
    // The flag is written straight to the collider, and the very next query has to honour it.
    near->Find<Collider>()->isTrigger = true;
    EXPECT_EQ(NameOf(Forward()), "near");
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, LayerMask::All(), false)), "mid");
}

TEST_F(CastRayTest, OnlyCollidersInTheWorldAreHit) {
    // Each way of taking a collider out of the world is paired with the call that puts it back.
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> remove;
        std::function<void(SceneObject&)> restore;
    };
    std::vector<Case> cases = {
        {"collider disabled", [](SceneObject& o) { o.Find<Collider>()->SetEnabled(false); },
         [](SceneObject& o) { o.Find<Collider>()->SetEnabled(true); }},
        {"object inactive", [](SceneObject& o) { o.SetActiveFlag(false); },
         [](SceneObject& o) { o.SetActiveFlag(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases work on the same box, so the second is only meaningful if the first restored
        // it; the last check of the loop makes sure of that.
        c.remove(*near);
        EXPECT_FALSE(near->Find<Collider>()->inWorld());
        EXPECT_EQ(NameOf(Forward()), "mid");
        EXPECT_EQ(engine.Get<PhysicsWorld>().CastRayAll({0, 0, 0}, {0, 0, 1}).size(), 2u);
        c.restore(*near);
        EXPECT_EQ(NameOf(Forward()), "near");
    }
}

TEST_F(CastRayTest, ObjectsBeingDestroyedAreNotHit) {
    engine.Destroy(*near);
    // The object must stop being hit right after Destroy, before the step that follows. The
    // collider count is checked only after that step.
    EXPECT_EQ(NameOf(Forward()), "mid");
    engine.Step();
    EXPECT_EQ(engine.Get<PhysicsWorld>().colliderCount(), 2u);
    EXPECT_EQ(NameOf(Forward()), "mid");
}

TEST_F(CastRayTest, ColliderAddedToInactiveObjectWaitsForActivation) {
    SceneObject& hidden = engine.CreateObject("hidden");
    // Deactivated before the box is added, so the collider is made on an object that is already
    // inactive. Its face would be at z = 1.5, in front of "near", if it were in the world.
    hidden.SetActiveFlag(false);
    hidden.transform().SetPosition({0, 0, 2});
    AddBox(hidden);
    EXPECT_EQ(NameOf(Forward()), "near");
    hidden.SetActiveFlag(true);
    EXPECT_EQ(NameOf(Forward()), "hidden");
}

TEST_F(CastRayTest, MovedObjectsAreHitWhereTheyAreNow) {
    EXPECT_EQ(NameOf(Forward()), "near");
    // The box now spans x from 2.5 to 3.5, clear of the ray at x = 0. No step runs, so the query
    // itself must pick up the move.
    near->transform().SetPosition({3, 0, 5});
    EXPECT_EQ(NameOf(Forward()), "mid");
    far->transform().SetPosition({0, 0, 2});
    auto hit = Forward();
    EXPECT_EQ(NameOf(hit), "far");
    EXPECT_NEAR(hit->distance, 1.5f, kTol);
}

// Queries skip the world math while nothing changed; every kind of change between two
// queries of one frame must still be seen by the second.
TEST_F(CastRayTest, ChangesBetweenQueriesAreSeenByTheNextOne) {
    SceneObject& carrier = engine.CreateObject("carrier");
    // The carrier sits at the origin, unturned and unscaled, so "near" keeps its place in the
    // world and from now on follows the carrier.
    near->transform().SetParent(&carrier.transform());
    auto& nearBox = *near->Find<BoxCollider>();
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::string expected;
    };
    // The cases run in order on one shared scene. Each "back" entry undoes the one before it, so
    // reordering them or dropping one changes what the later ones expect.
    std::vector<Case> cases{
        {"parent moved aside",
         [&] {
             carrier.transform().SetPosition({3, 0, 0});
         },
         "mid"},
        {"parent moved back",
         [&] {
             carrier.transform().SetPosition({0, 0, 0});
         },
         "near"},
        {"box centred off the ray",
         [&] {
             nearBox.center = {2, 0, 0};
         },
         "mid"},
        {"box back on the ray",
         [&] {
             nearBox.center = {0, 0, 0};
         },
         "near"},
        {"parent turned away",
         [&] {
             // A quarter turn about y carries the box from (0, 0, 5) to (5, 0, 0), off the ray,
             // although its own local transform has not changed.
             carrier.transform().SetEulerAngles({0, 90, 0});
         },
         "mid"},
        {"parent turned back",
         [&] {
             carrier.transform().SetEulerAngles({0, 0, 0});
         },
         "near"},
        {"made a trigger", [&] { nearBox.isTrigger = true; }, "near"},
        {"moved to another layer", [&] { near->layer = 3; }, "near"},
    };
    // This first query makes each change below fall between two queries, which is the situation
    // under test.
    EXPECT_EQ(NameOf(Forward()), "near");
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(NameOf(Forward()), c.expected) << c.change;
    }
    // The last two only filter: triggers and layers are left out when asked.
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, LayerMask::All(), false)), "mid");
    EXPECT_EQ(NameOf(Forward(PhysicsWorld::kInfinity, LayerMask::Of(0))), "mid");
}

TEST_F(CastRayTest, RotatedBoxIsHitOnItsTurnedFace) {
    SceneObject& diamond = MakeBox(engine, "diamond", {0, 0, 0});
    diamond.transform().SetEulerAngles({0, 45, 0});
    auto hit = engine.Get<PhysicsWorld>().CastRay({0.2f, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "diamond");
    // Half the diagonal of a unit square, about 0.707, which is how far the turned box reaches
    // along x and z. It is also the sine and cosine of 45 degrees, hence its use in the normal.
    float s = glm::root_two<float>() / 2;
    ExpectVec(hit->normal, {s, 0, -s});
    // The turned outline satisfies |x| + |z| = s, so at x = 0.2 the front face is at z = 0.2 -
    // 0.707 = -0.507, and the ray from z = -5 travels 4.493.
    EXPECT_NEAR(hit->point.z, 0.2f - s, kTol);
    EXPECT_NEAR(hit->distance, 5 + 0.2f - s, kTol);
    // The corners of its world box are empty.
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({0.6f, 5, 0.6f}, {0, -1, 0}));
    // Here |x| + |z| is 0.6, inside the outline at 0.707; the ray above had 1.2, outside it,
    // though 0.6 on each axis is still within the axis-aligned bounds.
    EXPECT_TRUE(engine.Get<PhysicsWorld>().CastRay({0.3f, 5, 0.3f}, {0, -1, 0}));
}

TEST_F(CastRayTest, ScaledAndOffsetBoxIsHitWhereItsShapeIs) {
    SceneObject& parent = engine.CreateObject("parent");
    // The child has x scale 1, so the doubled width of the slab can come only from the parent.
    parent.transform().SetLocalScale({2, 1, 1});
    SceneObject& slab = engine.CreateObject("slab", &parent.transform());
    slab.transform().SetLocalPosition({0, 5, 0});
    slab.transform().SetLocalScale({1, 1, 4});
    auto& box = AddBox(slab);
    box.center = {0, 0, 1};  // local units: 4 along z in the world
    // World box: x -1..1, z 2..6, y 4.5..5.5.
    auto hit = engine.Get<PhysicsWorld>().CastRay({0, 5, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 12, kTol);
    // The half width in the world is 1, so 0.9 hits and 1.1 misses.
    EXPECT_TRUE(engine.Get<PhysicsWorld>().CastRay({0.9f, 5, -10}, {0, 0, 1}));
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({1.1f, 5, -10}, {0, 0, 1}));
    // At z = 5.9 the ray is just inside the far end at 6, which holds only if the centre offset is
    // scaled along with the size. The top is at 5.5, 4.5 below the start.
    auto down = engine.Get<PhysicsWorld>().CastRay({0, 10, 5.9f}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 4.5f, kTol);
    ExpectVec(down->normal, {0, 1, 0});
}

TEST_F(CastRayTest, BodyCollidersAreHitOneByOne) {
    SceneObject& cart = engine.CreateObject("cart");
    cart.transform().SetPosition({0, 10, 0});
    // Two boxes on one object under one body. A hit must name the box that was struck, not just
    // the body or its first collider.
    auto& left = AddBox(cart);
    left.center = {-2, 0, 0};
    auto& right = AddBox(cart);
    right.center = {2, 0, 0};
    cart.Add<PhysicsBody>().isKinematic = true;
    auto hitLeft = engine.Get<PhysicsWorld>().CastRay({-2, 10, -5}, {0, 0, 1});
    auto hitRight = engine.Get<PhysicsWorld>().CastRay({2, 10, -5}, {0, 0, 1});
    ASSERT_TRUE(hitLeft && hitRight);
    EXPECT_EQ(hitLeft->collider, &left);
    EXPECT_EQ(hitRight->collider, &right);
    // The boxes cover x from -2.5 to -1.5 and from 1.5 to 2.5, so the gap between them stays open.
    EXPECT_FALSE(engine.Get<PhysicsWorld>().CastRay({0, 10, -5}, {0, 0, 1}));
    // Both boxes belong to the same body and still count as two hits.
    EXPECT_EQ(engine.Get<PhysicsWorld>().CastRayAll({-5, 10, 0}, {1, 0, 0}).size(), 2u);
}

// One box and the world bounds it should have. Angles are in degrees; center and size are in the
// collider's local units, the expected values in world units.
struct BoundsCase {
    const char* what;
    glm::vec3 position, euler, scale, center, size;
    glm::vec3 expectedCenter, expectedSize;
};

class BoxBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoxBoundsTest, WorldBoxFollowsTheTransform) {
    const BoundsCase& c = GetParam();
    Engine engine;
    SceneObject& o = engine.CreateObject("box");
    o.transform().SetPosition(c.position);
    o.transform().SetEulerAngles(c.euler);
    o.transform().SetLocalScale(c.scale);
    auto& box = AddBox(o, c.size);
    box.center = c.center;
    // Read straight after the setters, with no engine step, so the bounds must come from the
    // current transform.
    Bounds b = box.bounds();
    ExpectVec(b.center, c.expectedCenter);
    ExpectVec(b.size, c.expectedSize);
}

const float kDiag = glm::root_two<float>();

// Worth noting among the cases: a scale of -1 still gives a positive size of 1, a centre offset of
// 1 under a scale of 4 moves the bounds by 4, and a quarter turn about y swaps the x and z sizes
// and takes an offset along +x to -z.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxBoundsTest,
    ::testing::Values(
        BoundsCase{
            "plain", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        BoundsCase{
            "scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, -1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 3, 1}},
        BoundsCase{"offset and scaled",
                   {0, 0, 0},
                   {0, 0, 0},
                   {1, 1, 4},
                   {0, 0, 1},
                   {1, 1, 1},
                   {0, 0, 4},
                   {1, 1, 4}},
        BoundsCase{"turned 45 about y",
                   {0, 0, 0},
                   {0, 45, 0},
                   {1, 1, 1},
                   {0, 0, 0},
                   {1, 1, 1},
                   {0, 0, 0},
                   {kDiag, 1, kDiag}},
        BoundsCase{"turned 90 about y with offset",
                   {0, 0, 0},
                   {0, 90, 0},
                   {1, 1, 1},
                   {1, 0, 0},
                   {2, 1, 4},
                   {0, 0, -1},
                   {4, 1, 2}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "turned 45
        // about y" becomes "turned_45_about_y". Two descriptions must not become equal this way,
        // since names have to be unique.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
