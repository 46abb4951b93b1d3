#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationSystem.h"  // animation module (until modules register)
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/PointerRouter.h"
#include "platform/settings/Settings.h"

namespace lf {

class Audio;
class Behaviour;
class Input;
class PhysicsWorld;
class Renderer;
class Tweener;

// What an engine runs on. Anything left empty gets the quiet default: a fixed 1/60 s
// clock, in-memory settings, the stderr log, no input, silent sound and no drawing.
struct Services {
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    std::unique_ptr<Clock> clock;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Log> log;
    std::unique_ptr<Input> input;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Renderer> renderer;
    std::uint64_t seed = 1;
};

// The scene graph, the frame loop and the services of one running game.
//
// One frame (Step): 1 read input (and press/drag/release objects under the pointer); 2 Start for behaviours not started yet; 3 zero or
// more fixed steps of 0.02 s game time (FixedUpdate, physics, trigger and collision
// reports); 4 Update; 5 timed routines resume, tweens advance; 6 LateUpdate; 7 due
// destroys, then a requested scene load; 8 render.
class Engine {
public:
    explicit Engine(Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frames
    void Step();
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void SetTargetFrameRate(int fps);
    int targetFrameRate() const { return clock_->targetFrameRate(); }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- scenes
    SceneRegistry& scenes() { return scenes_; }
    // Loads at the end of the current frame; a later request in the same frame wins.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads right away; for start-up and tests, never from inside a frame.
    void LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    std::optional<std::string> pendingSceneLoad() const { return pendingScene_; }

    // --- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, glm::vec3 position,
                            glm::quat rotation = glm::quat(1, 0, 0, 0),
                            Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Destroys the object and its children at the end of the frame, or after `delay`
    // seconds of game time.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);
    // Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Active objects only, as a player could see them.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy() && !o->destroyPending())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->activeInHierarchy() && !o->destroyPending())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // Root objects in creation order, kept ones included.
    std::vector<GameObject*> RootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Groups object creation: Awake and OnEnable run for everything made inside a
    // batch, in creation order, when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // --- services
    Settings& settings() { return *settings_; }
    const Settings& settings() const { return *settings_; }
    Log& log() { return *log_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    PhysicsWorld& physics() { return *physics_; }
    Renderer* renderer() { return renderer_.get(); }
    Tweener& tweens() { return *tweens_; }
    RoutineScheduler& routines() { return routines_; }
    Screen& screen() { return screen_; }
    // --- animation module (until modules register into phases): advanced in phase 5
    AnimationSystem& animation() { return animation_; }

    // --- used by the object model
    void OnBehaviourAdded(Behaviour& behaviour);
    void ComponentAdded(GameObject& object);
    void ReportEnabled(Component& component, bool enabled);
    void ReportActive(GameObject& object, bool active);

private:
    void Awaken(GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    void DestroyDue();
    void DestroyNow(GameObject& object);
    void DetachFromOwner(GameObject& object);
    void PerformSceneLoad(const std::string& name);
    void CompactBehaviours();

    Time time_;
    // The log outlives every other service: they may write to it as they go.
    std::unique_ptr<Log> log_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Tweener> tweens_;
    Random random_;
    RoutineScheduler routines_;
    SceneRegistry scenes_;
    Screen screen_;
    PointerRouter pointer_;
    // --- animation module (until modules register into phases)
    AnimationSystem animation_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> startQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ticks at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Ref<GameObject>> batchCreated_;
    int batchDepth_ = 0;
    bool behavioursDirty_ = false;
    bool quitRequested_ = false;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
};

}  // namespace lf
