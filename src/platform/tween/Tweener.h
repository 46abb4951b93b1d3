#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Module.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

namespace lf {

class Engine;
class SceneObject;

struct TweenOptions {
    float time = 1;
    Ease ease = Ease::easeOutExpo;
    float delay = 0;
    bool ignoreTimeScale = false;  // advance in real time, e.g. while the game is paused
    std::function<void()> onComplete = nullptr;
};

// Moves, scales, rotates and shakes objects over time. Tweens advance in the routine
// phase of the frame; a tween lands exactly on its end value, then calls onComplete.
// A tween whose object is destroyed ends silently.
//
// A module: tweens advance after the timed routines resume (order kOrder).
class Tweener : public Module {
public:
    static constexpr int kOrder = 500;
    static std::unique_ptr<Tweener> CreateDefault() { return std::make_unique<Tweener>(); }
    int order() const override { return kOrder; }
    void OnAdvance() override { Advance(); }
    void OnObjectDestroyed(SceneObject& object) override { Stop(object); }

    void MoveTo(SceneObject& target, glm::vec3 position, TweenOptions options, bool local = false);
    void MoveBy(SceneObject& target, glm::vec3 amount, TweenOptions options);  // in local axes
    void ScaleTo(SceneObject& target, glm::vec3 scale, TweenOptions options);
    // Euler degrees; each axis takes the shorter way round.
    void RotateTo(SceneObject& target, glm::vec3 euler, TweenOptions options, bool local = false);
    // Full turns about the local axes (1 = 360 degrees).
    void RotateBy(SceneObject& target, glm::vec3 turns, TweenOptions options);
    // Random offsets up to `amount` (degrees or units) that fade out; ends where it began.
    void ShakeRotation(SceneObject& target, glm::vec3 amount, TweenOptions options);
    void ShakePosition(SceneObject& target, glm::vec3 amount, TweenOptions options);

    void Stop(const SceneObject& target);
    void StopAll();
    int Count(const SceneObject& target) const;
    int Count() const;

    void Advance();

private:
    enum class Kind {
        Move,
        MoveLocal,
        MoveBy,
        Scale,
        Rotate,
        RotateLocal,
        RotateBy,
        ShakeRot,
        ShakePos
    };
    struct Tween {
        Kind kind;
        Ref<SceneObject> target;
        const SceneObject* owner;
        glm::vec3 from{0};
        glm::vec3 to{0};
        glm::quat startRotation{1, 0, 0, 0};
        TweenOptions options;
        float elapsed = 0;
        bool begun = false;
        bool done = false;
    };

    void Add(Kind kind, SceneObject& target, glm::vec3 to, TweenOptions options);
    void Begin(Tween& t);
    void Apply(Tween& t, float progress);

    std::vector<Tween> tweens_;
    std::vector<std::function<void()>> completed_;
};

}  // namespace lf
