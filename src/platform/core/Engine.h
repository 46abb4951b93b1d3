#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Module.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Screen.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace lf {

class Behaviour;

// What an engine runs on. A clock and a log left empty get a fixed 1/60 s clock and the
// stderr log; a module not provided is made on first use where it has a quiet default.
struct Services {
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    std::unique_ptr<Clock> clock;
    std::unique_ptr<Log> log;
    std::uint64_t seed = 1;

    // Runs the engine on `module`, looked up as `Key` (a SqliteSettings as Settings, a
    // script as Input). A later module for the same key replaces an earlier one; an empty
    // one is no module at all.
    template <class Key, class Impl>
    void Provide(std::unique_ptr<Impl> module) {
        static_assert(std::is_base_of_v<Key, Impl> && std::is_base_of_v<Module, Key>);
        if (!module) return;
        modules.push_back({detail::ModuleSlot<Key>(), HooksOf<Impl>(), std::move(module)});
    }

    struct Provided {
        int slot;
        unsigned hooks;
        std::unique_ptr<Module> module;
    };
    std::vector<Provided> modules;
};

// The scene core: objects, batches, destroys, time, timed routines and the frame phases of
// one running game, with the modules (services) plugged into it.
//
// One frame (Step): 1 modules begin the frame (input is read, the pointer routed); 2 StartStep
// for behaviours not started yet; 3 zero or more fixed steps of 0.02 s game time
// (PhysicsStep, then the modules' fixed step: physics and its reports); 4 FrameStep; 5 timed
// routines resume, then the modules advance (tweens); 6 LateFrameStep; 7 due destroys, then a
// requested scene load, then the modules end the frame (sound); 8 the modules render.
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
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject& Spawn(const Template& prefab, glm::vec3 position,
                       glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
    SceneObject& Spawn(const Template& prefab, Transform* parent = nullptr);
    // Destroys the object and its children at the end of the frame, or after `delay`
    // seconds of game time.
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component);
    // Keeps a root object (and its children) across scene loads.
    void KeepAcrossSceneLoads(SceneObject& object);
    // Active objects only, as a player could see them.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindTagged(std::string_view tag) const;
    std::vector<SceneObject*> FindAllTagged(std::string_view tag) const;
    template <class T>
    T* FindFirst() const {
        for (const auto& o : objects_)
            if (o->activeInScene() && !o->destroyPending())
                if (T* t = o->Find<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindEvery() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->activeInScene() && !o->destroyPending())
                for (T* t : o->FindAll<T>()) out.push_back(t);
        return out;
    }
    // Root objects in creation order, kept ones included.
    std::vector<SceneObject*> RootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Groups object creation: SetUp and OnEnabled run for everything made inside a
    // batch, in creation order, when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // --- the core's own services
    Log& log() { return *log_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // --- modules
    // The module looked up as T, made on first use when T has a quiet default.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        static_assert(DefaultModule<T>, "this module has no default: provide it, or use Find");
        return Add<T>(T::CreateDefault());
    }
    // The module looked up as T, or null when there is none.
    template <class T>
    T* Find() const {
        const std::size_t slot = static_cast<std::size_t>(detail::ModuleSlot<T>());
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    // Plugs a module in as T, replacing one already there.
    template <class T, class Impl>
    T& Add(std::unique_ptr<Impl> module) {
        static_assert(std::is_base_of_v<T, Impl> && std::is_base_of_v<Module, T>);
        T& added = *module;  // never empty: use Services::Provide for a maybe
        AddModule(detail::ModuleSlot<T>(), HooksOf<Impl>(), std::move(module));
        return added;
    }

    // --- used by the object model
    void OnBehaviourAdded(Behaviour& behaviour);
    void ComponentAdded(SceneObject& object);
    void ReportEnabled(Component& component, bool enabled);
    void ReportActive(SceneObject& object, bool active);

private:
    friend class SpawnPool;

    // A destroy come due: a pooled copy is parked in its pool, anything else destroyed.
    void Retire(SceneObject& object);
    // The behaviours of the object and its children take their start step again.
    void StartAgain(SceneObject& object);
    void Awaken(SceneObject& object);
    void RunStarts();
    void RunFixedSteps();
    void DestroyDue();
    void DestroyNow(SceneObject& object);
    void DetachFromOwner(SceneObject& object);
    void PerformSceneLoad(const std::string& name);
    void CompactBehaviours();
    void FreeDestroyedComponents();
    void AddModule(int slot, unsigned hooks, std::unique_ptr<Module> module);
    template <class Hook>
    void RunModules(ModuleHook which, Hook hook);

    Time time_;
    // The log outlives every other service: they may write to it as they go.
    std::unique_ptr<Log> log_;
    std::unique_ptr<Clock> clock_;
    Random random_;
    RoutineScheduler routines_;
    SceneRegistry scenes_;
    Screen screen_;

    // Owned in the order they joined (and let go of in reverse); looked up by slot; for each
    // hook, the modules that override it, by order().
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<Module*> slots_;
    std::array<std::vector<Module*>, kModuleHookCount> byHook_;
    std::uint64_t modulesVersion_ = 0;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> startQueue_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        Ticks at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    // The queue being worked through; the two swap, so neither gives up its memory.
    std::vector<Ref<SceneObject>> destroying_;
    // Objects that lost a component this frame: the ended ones let go of their memory.
    std::vector<Ref<SceneObject>> strippedObjects_;
    std::vector<Ref<SceneObject>> batchCreated_;
    std::vector<std::vector<Ref<SceneObject>>> spareBatchLists_;
    std::vector<SceneObject*> destroyStack_;
    std::vector<Behaviour*> movingBehaviours_;
    std::vector<std::unique_ptr<SceneObject>> movingObjects_;
    // Where the pieces of a copy used again stand in the lists, in list order.
    std::vector<std::size_t> movingSlots_;
    int batchDepth_ = 0;
    bool behavioursDirty_ = false;
    bool quitRequested_ = false;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
};

}  // namespace lf
