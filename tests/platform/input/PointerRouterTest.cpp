/*
 * Checks that pointer presses are routed to scene objects: a camera and a box with a collider are
 * set up, input is injected, and engine steps deliver the callbacks. A component on the box logs
 * the callbacks in order, so each test compares that log with the gesture it made. Injection has
 * to come before the step that should see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

using namespace lf;

namespace {

class Pressable : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnPointerDown() override { seen.push_back("down"); }
    void OnPointerDrag() override { seen.push_back("drag"); }
    void OnPointerUp() override { seen.push_back("up"); }
};

struct PointerRouterTest : ::testing::Test {
    PointerRouterTest() {
        SceneObject& cam = engine.CreateObject("cam");
        cam.tag = "MainCamera";
        cam.Add<Camera>();
        SceneObject& box = engine.CreateObject("box");
        box.transform().SetPosition({0, 0, 10});
        box.Add<BoxCollider>().size = {2, 2, 2};
        // The scene object owns the component; this pointer is valid as long as the engine and the
        // box are.
        target = &box.Add<Pressable>();
    }
    Input& input() { return engine.Get<Input>(); }
    Engine engine;
    Pressable* target = nullptr;
    glm::vec2 centre{640, 360};
};

TEST_F(PointerRouterTest, PressDragAndReleaseReachTheObjectUnderThePointer) {
    input().InjectPointer(centre);
    // Position and press arrive in one frame, so the press must be tested against the new
    // position.
    input().InjectMouseButton(0, true);
    engine.Step();
    input().InjectPointer({5, 5});  // dragged off the object: it keeps the drag
    engine.Step();
    input().InjectMouseButton(0, false);
    engine.Step();
    EXPECT_EQ(target->seen, (std::vector<std::string>{"down", "drag", "up"}));
}

TEST_F(PointerRouterTest, APressBesideTheObjectReachesNothing) {
    input().InjectPointer({20, 20});
    input().InjectMouseButton(0, true);
    engine.Step();
    input().InjectMouseButton(0, false);
    engine.Step();
    EXPECT_TRUE(target->seen.empty());
}

TEST_F(PointerRouterTest, AFingerPressesObjectsToo) {
    input().InjectTouch(3, centre);
    // Two steps with the finger held leave room for drags, so just the first and last callbacks
    // are pinned down.
    engine.Step();
    engine.Step();
    input().InjectTouchEnd(3);
    engine.Step();
    ASSERT_GE(target->seen.size(), 2u);
    EXPECT_EQ(target->seen.front(), "down");
    EXPECT_EQ(target->seen.back(), "up");
}

}  // namespace
