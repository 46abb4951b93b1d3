#include <gtest/gtest.h>

#include <string>

#include "opponents/EnemyCollision.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace {

// One enemy car (2 wide, 4 long) at the origin looking up +z, and whatever stands ahead.
class EnemyCollisionTest : public ::testing::Test {
protected:
    EnemyCollisionTest() { look = &Car("self", "enemy", {0, 0, 0}).Add<EnemyCollision>(); }
    lf::SceneObject& Car(const char* name, const char* tag, glm::vec3 at) {
        lf::SceneObject& o = engine.CreateObject(name);
        o.tag = tag;
        o.transform().SetPosition(at);
        auto& box = o.Add<lf::BoxCollider>();
        box.isTrigger = true;
        box.center = {0, 0.7f, 0};
        box.size = {2, 1.5f, 4};
        return o;
    }
    int FlagAfterOneFrame() {
        engine.Step();
        return look->enmActiveFlag;
    }

    lf::Engine engine;
    EnemyCollision* look = nullptr;
};

TEST_F(EnemyCollisionTest, SeesOnlyWhatIsAheadWithinReach) {
    EXPECT_EQ(FlagAfterOneFrame(), 1) << "alone on the road, and not seeing itself";
    EXPECT_EQ(look->boundSize, glm::vec3(2, 1.5f, 4));

    struct Case {
        const char* what;
        glm::vec3 at;
        int flag;
    };
    // The rays run from z -1 to z 4: 1.25 lengths from a quarter length behind the centre.
    for (Case c : {
             Case{"close ahead", {0, 0, 5.9f}, 0},
             Case{"just out of reach", {0, 0, 6.1f}, 1},
             Case{"behind", {0, 0, -4.5f}, 1},
             Case{"off-centre ahead: a side ray sees it", {1.6f, 0, 5}, 0},
             Case{"in the next lane", {2.5f, 0, 5}, 1},
         }) {
        lf::SceneObject& other = Car("other", "enemy", c.at);
        EXPECT_EQ(FlagAfterOneFrame(), c.flag) << c.what;
        engine.Destroy(other);
        engine.Step();
    }
}

TEST_F(EnemyCollisionTest, TheFirstRayThatHitsDecides) {
    // The centre ray meets the player's car first; the enemy a side ray would see is ignored.
    Car("player", "player", {0, 0, 5});
    Car("enemy", "enemy", {1.6f, 0, 5.5f});
    EXPECT_EQ(FlagAfterOneFrame(), 1);
    ASSERT_TRUE(look->forwadhit.collider);
    EXPECT_EQ(look->forwadhit.collider->object().name, "player");
    EXPECT_NEAR(look->forwadhit.distance, 4, 1e-4f);
}

}  // namespace
