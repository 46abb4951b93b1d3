/*
 * Checks several small behaviours one at a time, each on a bare object made by the Made helper. A
 * test adds the behaviour, sets its fields and steps the engine so that it can start, then reads
 * the fields or the transform back. They cover adding up clock intervals, an object that outlives
 * its scene, the health bars and the reset of the game status.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "play/HealthBarScript.h"
#include "play/HealthBarScriptbehind.h"
#include "play/LifeBar.h"
#include "play/LiveObject.h"
#include "play/TimeSheet.h"
#include "state/Monitor.h"
#include "state/Test.h"
#include "support/GameFixture.h"

namespace {

class SmallBehavioursTest : public GameFixture {
protected:
    template <class T>
    T& Made(const char* name) {
        return engine().CreateObject(name).Add<T>();
    }
};

TEST_F(SmallBehavioursTest, TheTimeSheetAddsTwoIntervalsOnATwelveHourClock) {
    struct Case {
        glm::vec2 a, b, c, d, total;
    };
    // In the third case 5:30 to 5:10 is -20 minutes, written as -1 hour and 40 minutes (-60 + 40).
    // In the fourth, out-of-range input is brought into the clock first: hour 13 becomes 1, minute
    // 70 becomes 59, hour 0 becomes 12 and minute -5 becomes 0.
    for (Case t : {
             Case{{9, 40}, {11, 10}, {1, 0}, {2, 30}, {3, 0}},   // 1:30 + 1:30
             Case{{11, 0}, {1, 15}, {3, 50}, {4, 20}, {2, 45}},  // across noon: 2:15 + 0:30
             Case{{5, 30}, {5, 10}, {1, 0}, {1, 0}, {-1, 40}},   // same hour, earlier minute
             Case{{13, 70}, {14, 75}, {0, -5}, {1, 0}, {2, 0}},  // 1:59-2:59, 12:00-1:00
         }) {
        auto& sheet = Made<TimeSheet>("sheet");
        sheet.time_1 = t.a;
        sheet.time_2 = t.b;
        sheet.time_3 = t.c;
        sheet.time_4 = t.d;
        engine().Step();
        EXPECT_EQ(sheet.time, t.total) << t.a.x << ":" << t.a.y;
        EXPECT_FALSE(sheet.submit);
    }
}

TEST_F(SmallBehavioursTest, OnlyTheFirstLiveObjectOutlivesItsScene) {
    Launch();
    auto& first = Made<LiveObject>("keeper");
    engine().Step();
    // A Ref reads as null once its object is destroyed, where a plain C++ reference would dangle.
    lf::Ref<lf::SceneObject> kept = first.object();
    engine().LoadScene("HelpScene");
    engine().Step();
    engine().Step();
    ASSERT_NE(kept.Get(), nullptr);
    auto& second = Made<LiveObject>("copy");
    lf::Ref<lf::SceneObject> copy = second.object();
    engine().Step();
    engine().Step();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_NE(kept.Get(), nullptr);
}

TEST_F(SmallBehavioursTest, TheBenchHealthBarsShrinkToTheirMarkAndNeverLoopOnAZeroStep) {
    auto& front = Made<HealthBarScript>("front");
    front.object().transform().SetLocalScale({10, 1, 1});
    Monitor::damagePerShoot = 25;
    engine().Step();
    EXPECT_EQ(front.Damage, 25);
    front.DecreasingBar();
    EXPECT_FLOAT_EQ(front.object().transform().localScale().x, 8);
    // From 8 in steps of 1 the width passes 7, 6 and 5 and stops at 4, the first value below the
    // mark of 5. Four shifts of 0.5 to the left match the position of -2.
    front.counter = 8;
    front.temp = 5;
    front.Xscl = 1;
    front.Xpos = 0.5f;
    front.DecreasingHealthBar();
    EXPECT_FLOAT_EQ(front.object().transform().localScale().x, 4);
    EXPECT_FLOAT_EQ(front.object().transform().localPosition().x, -2);
    EXPECT_FALSE(front.length);
    EXPECT_TRUE(log().Contains("print"));
    front.Xscl = 0;
    front.counter = 9;
    front.DecreasingHealthBar();  // would never end with a zero step
    EXPECT_FLOAT_EQ(front.object().transform().localScale().x, 4);

    front.healthDamage = 50;
    auto& behind = Made<HealthBarScriptbehind>("behind");
    behind.object().transform().SetLocalScale({10, 1, 1});
    // Has to be set before the step below, in which the mark is worked out: 50 percent damage on a
    // width of 10 gives 5.
    behind.frontHealthBarScript = front;
    behind.damageSpeed = 100;  // a step of 1 every 0.01 s
    engine().Step();
    EXPECT_EQ(behind.object().layer, 8);
    EXPECT_FLOAT_EQ(behind.temp, 5);
    behind.StartRoutine(behind.DecreasingHealthBarInstant());
    // From 10 down to 4 takes six steps of 0.01 s, so 20 frames are enough even at one step per
    // frame.
    for (int i = 0; i < 20; ++i) engine().Step();
    EXPECT_FLOAT_EQ(behind.object().transform().localScale().x, 4) << "steps until below 5";
    EXPECT_FALSE(behind.length);

    auto& bar = Made<LifeBar>("life");
    engine().Step();
    EXPECT_EQ(bar.object().layer, 8);
}

TEST_F(SmallBehavioursTest, TheResetBehaviourStartsItsSceneInTheMenuState) {
    // Starts from a status other than zero, so that the reset can be seen.
    Monitor::gameStatus = 21;
    Made<::Test>("reset");  // the game's, not the test framework's
    engine().Step();
    EXPECT_EQ(Monitor::gameStatus, 0);
}

}  // namespace
