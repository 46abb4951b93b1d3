#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "opponents/Links.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshDrawer.h"
#include "play/GamePlay.h"
#include "scenes/RoadTemplate.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class LevelTest : public GameFixture {
protected:
    GamePlay& Level() { return *GamePlay::delegateObj; }
};

TEST_F(LevelTest, SetUpBuildsTheRoadTheVehicleAndTheParkedPool) {
    settings().SetInt("selectedGun", 1);
    settings().SetInt("selectedLevel", 3);
    settings().SetInt("availableBalance", 777);
    LaunchInto("Level_3");
    engine().StepFrames(600);
    GamePlay& level = Level();
    EXPECT_EQ(Monitor::gameStatus, 1);
    EXPECT_FLOAT_EQ(GamePlay::currSpeed, 0.5f);
    EXPECT_EQ(Monitor::enemiesLabel, "Enemies Killed : 0/12");
    EXPECT_EQ(Monitor::score, 777);
    EXPECT_EQ(GamePlay::isPaused, 0);
    ASSERT_EQ(level.opponents.size(), 5u);
    int parked = 0;
    for (const Vehicle& slot : level.opponents) {
        ASSERT_TRUE(slot.body);
        if (slot.tag != 0) continue;  // on the road by now
        ++parked;
        EXPECT_EQ(slot.body->position(), glm::vec3(0, -4.44f, 250));
        // Parked enemies keep their lamps dark.
        auto* links = slot.body->object().Find<Links>();
        ASSERT_NE(links, nullptr);
        for (lf::Transform* lamp :
             {links->taleLights.Get(), links->rightIndicator.Get(), links->leftIndicator.Get()})
            for (auto* r : lamp->object().FindAllInChildren<lf::MeshDrawer>(true))
                EXPECT_FALSE(r->enabled());
    }
    // Two may be on the road at once on level 3; the rest of the pool waits parked.
    EXPECT_EQ(parked, 3);
    ASSERT_TRUE(level.player.body);
    EXPECT_EQ(level.player.body->position().z, 210);
    EXPECT_EQ(Monitor::transformOfPlayer.Get(), level.player.body.Get());
    ASSERT_TRUE(Monitor::gun);
    EXPECT_EQ(Monitor::gun->object().name, "Gun1");
    int shown = 0;
    for (lf::Transform* gun : level.player.body->Find("GunsParent")->children())
        shown += gun->object().activeFlag();
    EXPECT_EQ(shown, 1);
    // The two segments lie end to end, whichever one leads.
    float l = RoadLength(*level.road_111);
    float gap = std::abs(level.road_222->position().z - level.road_111->position().z);
    EXPECT_GT(l, 210);
    EXPECT_LE(gap, l);
    EXPECT_GE(gap, l - level.speed - 1e-3f);
    EXPECT_TRUE(log().Contains("Gameplay GameStatus1"));
}

// A stored gun outside 1..7 would leave the player with no gun; gun 1 is always owned.
TEST_F(LevelTest, LevelOneHoldsBackEnemiesAndAGunOutOfRangeShowsGunOne) {
    settings().SetInt("selectedLevel", 1);
    settings().SetInt("selectedGun", 0);
    LaunchInto("Level_1");
    EXPECT_EQ(GamePlay::isPaused, 1);
    ASSERT_TRUE(Monitor::gun);
    int shown = 0;
    for (lf::Transform* gun : Level().player.body->Find("GunsParent")->children())
        shown += gun->object().activeFlag() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Monitor::gun, Level().player.body->Find("GunsParent")->GetChild(0));
}

TEST_F(LevelTest, RoadCovers30UnitsASecondAndFreezesOnlyForSomeStatuses) {
    LaunchInto("Level_2");
    engine().StepFrames(2);
    struct Case {
        Monitor::PlayerStatus status;
        bool moves;
    };
    using PS = Monitor::PlayerStatus;
    for (Case c :
         {Case{PS::actived, true}, Case{PS::gunLoading, true}, Case{PS::win, false},
          Case{PS::deActived, false}, Case{PS::zeroAmmo, false}, Case{PS::tempHalt, false}}) {
        Monitor::playerStatus = c.status;
        // A second of frames; a segment recycled to the far end jumps forward, which is
        // not travel, so only the backward steps count.
        float travelled = 0;
        for (int frame = 0; frame < 60; ++frame) {
            float before = Level().road_111->position().z;
            engine().Step();
            float step = before - Level().road_111->position().z;
            if (step > 0) travelled += step;
        }
        EXPECT_NEAR(travelled, c.moves ? 30.0f : 0.0f, 1e-3f) << static_cast<int>(c.status);
    }
}

// Seen from above, every point of the ground must show grass or lie under a road segment,
// however far the loop has moved the segments: where neither covers it the sky would show
// through the road. Points on a grid around the road are checked over a whole turn of the
// loop.
TEST_F(LevelTest, WhereTheGrassLeavesTheGroundOpenTheRoadAlwaysCoversIt) {
    LaunchInto("Level_2");
    lf::SceneObject* grass = engine().Find("Grass");
    ASSERT_NE(grass, nullptr);
    const lf::Mesh& mesh = *grass->Find<lf::MeshDrawer>()->mesh();
    const glm::mat4 toWorld = grass->transform().localToWorldMatrix();
    // The grass's top faces, as triangles on the ground plane.
    std::vector<glm::vec2> tops;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec3 c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = glm::vec3(toWorld * glm::vec4(mesh.positions[mesh.indices[i + k]], 1));
        if (glm::cross(c[1] - c[0], c[2] - c[0]).y <= 0) continue;
        for (const glm::vec3& p : c) tops.push_back({p.x, p.z});
    }
    auto onGrass = [&](glm::vec2 p) {
        for (std::size_t t = 0; t < tops.size(); t += 3) {
            auto side = [&](glm::vec2 a, glm::vec2 b) {
                return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            };
            float s0 = side(tops[t], tops[t + 1]), s1 = side(tops[t + 1], tops[t + 2]),
                  s2 = side(tops[t + 2], tops[t]);
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
        return false;
    };
    std::vector<glm::vec2> open;
    for (float x = -30; x <= 30; x += 0.5f)
        for (float z = -10; z <= 260; z += 0.5f)
            if (!onGrass({x, z})) open.push_back({x, z});
    ASSERT_FALSE(open.empty()) << "the grass covers the whole ground";

    auto underRoad = [&](glm::vec2 p, const lf::Transform& segment) {
        const float z0 = segment.position().z;
        return std::abs(p.x - segment.position().x) <= RoadTemplate::kCoveredHalfWidth &&
               p.y >= z0 && p.y <= z0 + RoadTemplate::kLength;
    };
    float lowest = Level().road_111->position().z;
    int recycled = 0;
    for (int frame = 0; frame < 1100; ++frame) {
        Monitor::playerStatus = Monitor::PlayerStatus::actived;
        const float before = Level().road_111->position().z;
        engine().Step();
        const lf::Transform& a = *Level().road_111;
        const lf::Transform& b = *Level().road_222;
        lowest = std::min(lowest, a.position().z);
        if (a.position().z > before) ++recycled;
        for (glm::vec2 p : open)
            ASSERT_TRUE(underRoad(p, a) || underRoad(p, b))
                << "open ground at x " << p.x << ", z " << p.y << " in frame " << frame
                << " with the segments at " << a.position().z << " and " << b.position().z;
    }
    // A whole turn: the first segment went a length past zero and came round again.
    EXPECT_LT(lowest, -RoadTemplate::kLength + 1);
    EXPECT_GE(recycled, 1);
}

// The road loop on its own: two bare segments of length 100.
class RoadLoopTest : public ::testing::Test {
protected:
    RoadLoopTest() {
        GameStatics::ResetAll();
        lf::SceneObject& o = engine.CreateObject("level");
        play = &o.Add<GamePlay>();
        play->SetEnabled(false);
        play->road_111 = Segment("a");
        play->road_222 = Segment("b");
    }
    ~RoadLoopTest() override { GameStatics::ResetAll(); }
    lf::Transform& Segment(const char* name) {
        lf::SceneObject& road = engine.CreateObject(name);
        auto& c = road.Add<lf::BoxCollider>();
        c.size = {10, 0.1f, 100};
        c.center = {0, 0, 50};
        return road.transform();
    }
    void Place(float z1, float z2) {
        play->road_111->SetPosition({0, 0, z1});
        play->road_222->SetPosition({0, 0, z2});
    }
    float Z1() const { return play->road_111->position().z; }
    float Z2() const { return play->road_222->position().z; }

    lf::Engine engine;
    GamePlay* play = nullptr;
};

TEST_F(RoadLoopTest, RecyclesASegmentOnlyOnceItHasPassedCompletely) {
    struct Case {
        float z1, z2, speed, z1After, z2After;
    };
    for (Case c : {
             Case{0, 99.5f, 0.5f, -0.5f, 99},       // plain scroll
             Case{-99.5f, 0, 0.5f, -100, -0.5f},    // exactly -L: not yet
             Case{-99.75f, 0, 0.5f, 99.5f, -0.5f},  // passed: behind the other one
             Case{0, -99.75f, 0.5f, -0.5f, 99.5f},  // the second one likewise
         }) {
        Place(c.z1, c.z2);
        GamePlay::currSpeed = c.speed;
        play->moveRoads();
        EXPECT_NEAR(Z1(), c.z1After, 1e-4f) << c.z1 << "," << c.z2;
        EXPECT_NEAR(Z2(), c.z2After, 1e-4f) << c.z1 << "," << c.z2;
    }
}

TEST_F(RoadLoopTest, BothPassingInOneFrameSwapsTheirOrderWithoutAGap) {
    Place(-99.9f, -99.8f);
    GamePlay::currSpeed = 0.5f;
    play->moveRoads();
    // The first goes behind the second, then the second behind the new first.
    EXPECT_NEAR(Z1(), -0.3f, 1e-4f);
    EXPECT_NEAR(Z2(), Z1() + 100, 1e-4f);
}

}  // namespace
