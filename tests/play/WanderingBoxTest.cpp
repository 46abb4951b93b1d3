/*
 * Checks a box that wanders by itself inside a fixed patch of ground and takes two sensor objects
 * along. The first test steps whole engines with different seeds and tracks the extremes of the
 * box's position, then compares the sensors with where it ended. The second calls the overlap
 * handler by hand and checks how each direction is changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"
#include "play/collision.h"

namespace {

TEST(WanderingBoxTest, StaysInItsPatchAndKeepsItsSensorsAlongside) {
    // The path depends on the random seed, so several are tried, each in an engine of its own.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        lf::Services services;
        services.seed = seed;
        lf::Engine engine(std::move(services));
        lf::SceneObject& box = engine.CreateObject("box");
        box.transform().SetPosition({0, 0, 10});
        box.Add<lf::MeshDrawer>(std::make_shared<const lf::Mesh>(lf::Primitives::Box()),
                                std::make_shared<lf::Material>());
        auto& wander = box.Add<collision>();
        wander.cubiodB = engine.CreateObject("back").transform();
        wander.cubiodR = engine.CreateObject("right").transform();
        // The extremes begin at the box's starting point, x 0 and z 10.
        float minX = 0, maxX = 0, minZ = 10, maxZ = 10;
        for (int i = 0; i < 3000; ++i) {
            engine.Step();
            glm::vec3 p = box.transform().position();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
        // The limits allow 0.05 beyond edges at -5 and 4 in x and at 8 and 15 in z, with 1e-3 more
        // for float rounding.
        EXPECT_GE(minX, -5.05f - 1e-3f) << seed;
        EXPECT_LE(maxX, 4.05f + 1e-3f) << seed;
        EXPECT_GE(minZ, 7.95f - 1e-3f) << seed;
        EXPECT_LE(maxZ, 15.05f + 1e-3f) << seed;
        // A box that stood still would pass the four limits, so it must also have come down from z
        // 10 to below 9.
        EXPECT_LT(minZ, 9) << "it roams the patch";
        glm::vec3 p = box.transform().position();
        EXPECT_NEAR(wander.cubiodB->position().z, p.z + 0.5001f, 1e-4f);
        EXPECT_NEAR(wander.cubiodR->position().x, p.x - 0.5001f, 1e-4f);
        EXPECT_NEAR(wander.cubiodB->localScale().z, 1 - 0.95f, 1e-4f);
    }
}

TEST(WanderingBoxTest, ATriggerTurnsTopLeftAndBottomRightAround) {
    lf::Engine engine;
    auto& wander = engine.CreateObject("box").Add<collision>();
    auto& wall = engine.CreateObject("wall").Add<lf::BoxCollider>();
    struct Case {
        int before, after;
    };
    // Directions 1 and 3 are kept, 2 turns into 3 and 4 into 1.
    for (Case c : {Case{1, 1}, Case{2, 3}, Case{3, 3}, Case{4, 1}}) {
        wander.direction = c.before;
        // Called through the base class with the wall as argument, so no physics contact has to be
        // arranged.
        static_cast<lf::Behaviour&>(wander).OnOverlapBegin(wall);
        EXPECT_EQ(wander.direction, c.after) << c.before;
    }
}

}  // namespace
