// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include "platform/render/detail/OpaqueOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace lf;

namespace {

// Stand-ins for meshes and materials: only their addresses matter.
const int kRoad = 0, kGround = 0, kCar = 0, kPaint = 0, kGrass = 0;

// Takes mesh and material by reference so that the key holds the addresses of the constants above.
// Passed by value, they would leave it pointing at parameters that are gone on return.
OpaqueKey Key(const int& mesh, const int& material, float nearest, bool mirrored = false) {
    return {&mesh, &material, 0, mirrored, nearest};
}

// Sorts indices rather than keys: `order` starts as 0, 1, 2 and so on, and afterwards its k-th
// entry names the key to draw k-th.
std::vector<std::uint32_t> Sorted(const std::vector<OpaqueKey>& keys) {
    std::vector<std::uint32_t> order;
    for (std::uint32_t i = 0; i < keys.size(); ++i) order.push_back(i);
    OpaqueOrder().Sort(keys, order);
    return order;
}

using Order = std::vector<std::uint32_t>;

TEST(OpaqueOrder, RunsGoOutNearestFirst) {
    EXPECT_EQ(Sorted({Key(kGround, kGrass, 5.5f), Key(kRoad, kPaint, 5.4f), Key(kCar, kPaint, 0)}),
              (Order{2, 1, 0}));
}

TEST(OpaqueOrder, ARunStaysTogetherAndIsPlacedByItsNearestMember) {
    // Two cars at 3 and 40 with the road at 10 between them: one instanced draw of both
    // cars, placed by the car at 3, nearest first within it.
    Order order = Sorted({Key(kCar, kPaint, 40), Key(kRoad, kPaint, 10), Key(kCar, kPaint, 3)});
    EXPECT_EQ(order, (Order{2, 0, 1}));
}

TEST(OpaqueOrder, SharingOnlyTheMeshOrOnlyTheMaterialOrMirroredMakesSeparateRuns) {
    std::vector<OpaqueKey> keys = {Key(kCar, kPaint, 1), Key(kCar, kGrass, 2),
                                   Key(kRoad, kPaint, 3), Key(kCar, kPaint, 4, true),
                                   Key(kCar, kPaint, 5)};
    Order order = Sorted(keys);
    // Only keys 0 and 4 agree in everything, so the run placed at distance 1 pulls in the key at 5
    // ahead of those at 2, 3 and 4.
    EXPECT_EQ(order, (Order{0, 4, 1, 2, 3}));
    // Starts at 1 for the first run, and each neighbour that does not match the one before it
    // opens another.
    int runs = 1;
    for (std::size_t i = 1; i < order.size(); ++i)
        runs += !keys[order[i]].SameBatch(keys[order[i - 1]]);
    EXPECT_EQ(runs, 4);
}

TEST(OpaqueOrder, EqualDistancesKeepEachRunTogether) {
    std::vector<OpaqueKey> keys = {Key(kCar, kPaint, 7), Key(kRoad, kPaint, 7),
                                   Key(kCar, kPaint, 7), Key(kRoad, kPaint, 7)};
    Order order = Sorted(keys);
    // Either run may come first when the distances tie, so only the grouping is checked. Sorting
    // by distance alone could leave cars and roads alternating.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_TRUE(keys[order[0]].SameBatch(keys[order[1]]));
    EXPECT_TRUE(keys[order[2]].SameBatch(keys[order[3]]));
    EXPECT_FALSE(keys[order[1]].SameBatch(keys[order[2]]));
}

TEST(OpaqueOrder, NearestDistanceIsToTheClosestPointOfTheBox) {
    struct Case {
        const char* what;
        Bounds box;
        glm::vec3 eye;
        float distance;
    };
    // Boxes are given as centre and full size. The slab's top is at -0.2 + 0.1 = -0.1, which is
    // 5.5 below an eye at 5.4. Beyond the edge the gaps are 4 - 1 = 3 and 5 - 1 = 4, giving 5.
    const Case cases[] = {
        {"inside", {{0, 0, 0}, {2, 2, 2}}, {0.5f, 0.5f, -0.5f}, 0},
        {"on a face", {{0, 0, 0}, {2, 2, 2}}, {1, 0, 0}, 0},
        {"above the top face", {{0, -0.2f, 100}, {1600, 0.2f, 1600}}, {0, 5.4f, 217}, 5.5f},
        {"beyond an edge", {{0, 0, 0}, {2, 2, 2}}, {4, 5, 0}, 5},
        {"beyond a corner", {{0, 0, 0}, {2, 2, 2}}, {2, 2, 2}, 1.7320508f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(OpaqueOrder::NearestDistance(c.box, c.eye), c.distance, 1e-4f) << c.what;
}

TEST(OpaqueOrder, TheRoadOnTheGroundSortsBeforeTheGroundUnderTheCamera) {
    glm::vec3 eye{0, 5.4f, 217.4f};
    Bounds ground{{0, -0.2f, 100}, {1600, 0.2f, 1600}};
    Bounds road{{0, -0.05f, 122}, {17.6f, 0.1f, 240}};
    // The eye is above both boxes, so only height counts: the ground's top at -0.1 is 5.5 away,
    // the road's top at 0 is 5.4 away, and the road goes first by 0.1.
    std::vector<OpaqueKey> keys = {Key(kGround, kGrass, OpaqueOrder::NearestDistance(ground, eye)),
                                   Key(kRoad, kPaint, OpaqueOrder::NearestDistance(road, eye))};
    EXPECT_EQ(Sorted(keys), (Order{1, 0}));
}

}  // namespace
