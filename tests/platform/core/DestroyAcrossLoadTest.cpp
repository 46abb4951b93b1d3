#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

int gDestroyed = 0;

class Counted : public Behaviour {
    void OnRemoved() override { ++gDestroyed; }
};

// A destroy asked for in a frame must not outlive the objects it names: a scene load in
// between takes them first, and the end of the next frame finds nothing left to do.
TEST(DestroyAcrossLoadTest, QueuedAndDelayedDestroysOfObjectsALoadTookAreDropped) {
    gDestroyed = 0;
    Engine engine;
    engine.scenes().Register("Next", [](Engine& e) { e.CreateObject("fresh"); });
    SceneObject& soon = engine.CreateObject("soon");
    soon.Add<Counted>();
    SceneObject& later = engine.CreateObject("later");
    later.Add<Counted>();
    SceneObject& kept = engine.CreateObject("kept");
    kept.Add<Counted>();
    engine.KeepAcrossSceneLoads(kept);

    engine.Destroy(soon);
    engine.Destroy(later, 0.5f);
    engine.Destroy(kept);
    engine.LoadSceneNow("Next");
    EXPECT_EQ(gDestroyed, 2);  // the load took "soon" and "later", once each
    engine.StepSeconds(1);
    EXPECT_EQ(gDestroyed, 3);  // the kept object's own destroy still happens
    EXPECT_EQ(engine.Find("kept"), nullptr);
    EXPECT_NE(engine.Find("fresh"), nullptr);
}

}  // namespace
