#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

class Marker : public Behaviour {
public:
    int value = 0;
};

// A component made after one of its size was destroyed takes that memory back, yet it is a
// new object: a Ref to the destroyed one stays empty and the new one starts fresh.
TEST(ObjectMemoryTest, DestroyedComponentMemoryGoesToTheNextOneWithAFreshIdentity) {
    Engine engine;
    SceneObject& car = engine.CreateObject("car");
    Marker& first = car.Add<Marker>();
    first.value = 7;
    Ref<Marker> old(first);
    const void* where = &first;
    engine.Destroy(first);
    ASSERT_FALSE(old);
    std::size_t kept = Object::KeptMemoryCount();
    engine.Step();

    Marker& second = car.Add<Marker>();
    EXPECT_EQ(static_cast<const void*>(&second), where);
    EXPECT_LT(Object::KeptMemoryCount(), kept + 1);
    EXPECT_FALSE(old) << "a Ref to the destroyed component must not see its successor";
    EXPECT_EQ(old.Get(), nullptr);
    Ref<Marker> fresh(second);
    EXPECT_EQ(fresh.Get(), &second);
    EXPECT_EQ(second.value, 0);
    EXPECT_EQ(car.Find<Marker>(), &second);
}

// Whole objects are recycled the same way, with their components, their lists of components
// and of children, and their life tokens.
TEST(ObjectMemoryTest, ObjectsMadeAndDestroyedInALoopStopTakingNewMemory) {
    Engine engine;
    auto makeAndDestroy = [&] {
        SceneObject& shot = engine.CreateObject("shot");
        shot.Add<Marker>();
        shot.Add<Marker>();
        for (int i = 0; i < 3; ++i) engine.CreateObject("tracer", &shot.transform());
        EXPECT_EQ(shot.transform().childCount(), 3);
        engine.Destroy(shot);
        engine.Step();
    };
    makeAndDestroy();
    std::size_t kept = Object::KeptMemoryCount();
    ASSERT_GT(kept, 0u);
    for (int i = 0; i < 10; ++i) {
        makeAndDestroy();
        EXPECT_EQ(Object::KeptMemoryCount(), kept) << i;
    }
}

}  // namespace
