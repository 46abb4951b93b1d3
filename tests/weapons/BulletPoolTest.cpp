#include <gtest/gtest.h>

#include "opponents/Opponent.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/MeshDrawer.h"
#include "scenes/WeaponTemplates.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "weapons/AS_Bullet.h"
#include "weapons/BulletPool.h"

namespace {

// A gun's bullets fired down +z at an enemy car standing across x -2..2, 30 m away.
class BulletPoolTest : public ::testing::Test {
protected:
    BulletPoolTest() {
        GameStatics::ResetAll();
        Monitor::damagePerShoot = 10;
        lf::SceneObject& car = engine_.CreateObject("car");
        car.tag = "enemy";
        car.transform().SetPosition({0, 0, 30});
        car.Add<lf::BoxCollider>().size = {4, 4, 4};
        enemy_ = &car.Add<Opponent>();
        enemy_->currHealth = 100;
    }
    ~BulletPoolTest() override { GameStatics::ResetAll(); }

    static int ShownRenderers(lf::SceneObject& o) {
        int shown = 0;
        o.ForEachComponent<lf::MeshDrawer>([&](lf::MeshDrawer& r) { shown += r.enabled(); });
        for (lf::Transform* child : o.transform().children())
            shown += ShownRenderers(child->object());
        return shown;
    }

    lf::Engine engine_;
    Opponent* enemy_ = nullptr;
    BulletPool pool_{engine_, WeaponTemplates::Bullet({{1, 0.8f, 0.3f}, 8, 0.1f, 0, 0})};
};

// A bullet that hit, was spent and cleared away flies again as a new one: its tag, hits,
// strike, hidden streak and motion are those of a fresh bullet, and its new flight goes where
// it was fired this time.
TEST_F(BulletPoolTest, AReusedBulletCarriesNothingFromItsLastShot) {
    lf::SceneObject& first = pool_.Fire({0, 0, 0}, glm::quat(1, 0, 0, 0));
    const int shownAsBuilt = ShownRenderers(first);
    ASSERT_GT(shownAsBuilt, 0);
    engine_.StepFrames(10);
    AS_Bullet& bullet = *first.Find<AS_Bullet>();
    ASSERT_GT(bullet.hitcount, 0) << "the first shot hits the car";
    EXPECT_EQ(enemy_->currHealth, 90);
    EXPECT_EQ(first.tag, "Untagged");
    ASSERT_NE(pool_.sparks(), nullptr);
    EXPECT_EQ(pool_.sparks()->size(), 1u);
    engine_.StepSeconds(3.5);
    ASSERT_EQ(pool_.parkedCount(), 1u) << "spent and cleared away";

    lf::SceneObject& again = pool_.Fire({10, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.tag, "Bullet");
    EXPECT_EQ(bullet.hitcount, 0);
    EXPECT_FALSE(bullet.firstStrike());
    EXPECT_TRUE(bullet.hittedList.empty());
    EXPECT_FALSE(bullet.destroyed);
    EXPECT_EQ(ShownRenderers(again), shownAsBuilt);
    engine_.StepFrames(6);
    glm::vec3 at = again.transform().position();
    EXPECT_NEAR(at.x, 10, 1e-3) << "flies from where it was fired this time";
    EXPECT_GT(at.z, 20);
    EXPECT_EQ(bullet.hitcount, 0) << "wide of the car";
    EXPECT_EQ(enemy_->currHealth, 90);
    EXPECT_TRUE(again.activeInScene());
}

// A second hit reuses the spark its first one left once that has played out.
TEST_F(BulletPoolTest, HitEffectsPlayAgainFromTheirPool) {
    pool_.Fire({0, 0, 0}, glm::quat(1, 0, 0, 0));
    engine_.StepSeconds(1.5);
    ASSERT_EQ(pool_.sparks()->parkedCount(), 1u);
    pool_.Fire({0, 0, 0}, glm::quat(1, 0, 0, 0));
    engine_.StepFrames(10);
    EXPECT_EQ(enemy_->currHealth, 80);
    EXPECT_EQ(pool_.sparks()->size(), 1u);
    EXPECT_EQ(pool_.sparks()->parkedCount(), 0u);
}

// A stock made ahead of play: the shot wakes a parked bullet and its hit a parked spark, both
// doing what new ones do, and no copy is made for them.
TEST_F(BulletPoolTest, AStockedBulletAndItsSparkPlayAsNewOnes) {
    pool_.Stock(2, 2, 2);
    ASSERT_NE(pool_.sparks(), nullptr) << "the hit effects are stocked with the bullets";
    EXPECT_EQ(pool_.parkedCount(), 2u);
    EXPECT_EQ(pool_.sparks()->parkedCount(), 2u);
    EXPECT_EQ(enemy_->currHealth, 100) << "a parked bullet never flies";

    lf::SceneObject& shot = pool_.Fire({0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(shot.tag, "Bullet");
    EXPECT_GT(ShownRenderers(shot), 0);
    engine_.StepFrames(10);
    EXPECT_GT(shot.Find<AS_Bullet>()->hitcount, 0);
    EXPECT_EQ(enemy_->currHealth, 90);
    EXPECT_EQ(pool_.size(), 2u);
    EXPECT_EQ(pool_.sparks()->size(), 2u);
    EXPECT_EQ(pool_.sparks()->parkedCount(), 1u) << "the hit woke one spark";
}

// Every bullet in flight: the pool holds no more than its limit and the next shot takes the
// oldest one back.
TEST_F(BulletPoolTest, AtItsLimitThePoolTakesTheOldestBulletBack) {
    BulletPool small(engine_, WeaponTemplates::Bullet({{1, 1, 1}, 8, 0.1f, 0, 0}), 3);
    lf::SceneObject* fired[4];
    for (int i = 0; i < 4; ++i) {
        fired[i] = &small.Fire({10.0f + static_cast<float>(i), 0, 0}, glm::quat(1, 0, 0, 0));
        engine_.Step();
    }
    EXPECT_EQ(small.size(), 3u);
    EXPECT_EQ(fired[3], fired[0]);
    EXPECT_NEAR(fired[3]->transform().position().x, 13, 1e-3);
}

}  // namespace
