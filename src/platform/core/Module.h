#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace lf {

class Behaviour;
class Engine;
class SceneObject;

// A service plugged into the engine: input, physics, tweens, sound, drawing and whatever
// comes later. The scene core knows none of them; each module takes part in the frame
// through the hooks it overrides, run in the fixed places of Engine::Step:
//
//   1  OnFrameBegin    right after the frame's time is known (read input, route the pointer)
//   3  OnFixedStep    in each fixed step, after every PhysicsStep (physics and its reports)
//   5  OnAdvance      after the timed routines resume (tweens, animation)
//   7  OnFrameEnd     after due destroys and a scene load (sound)
//   8  OnRender       last; not in a frame that loaded a scene (the screen keeps the last one)
//
// Within a hook, modules run by `order()` (lower first), so the frame order never depends
// on which module happened to be created first. Each module's header says its order.
class Module {
public:
    virtual ~Module() = default;

    // Where this module runs among the others within each hook.
    virtual int order() const = 0;

    virtual void OnFrameBegin() {}
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnAdvance() {}
    virtual void OnFrameEnd() {}
    virtual void OnRender() {}

    // An object is leaving the scene (its components' OnRemoved has not run yet).
    virtual void OnObjectDestroyed(SceneObject& /*object*/) {}

    Engine& engine() const { return *engine_; }

protected:
    // Called once, when the module joins an engine.
    virtual void Attached() {}

private:
    friend class Engine;
    Engine* engine_ = nullptr;
};

// The hooks a module takes part in, one bit each; the engine calls a module only in the hooks
// it overrides.
enum ModuleHook : unsigned {
    kFrameBeginHook = 1u << 0,
    kFixedStepHook = 1u << 1,
    kAdvanceHook = 1u << 2,
    kFrameEndHook = 1u << 3,
    kRenderHook = 1u << 4,
    kObjectDestroyedHook = 1u << 5,
};
inline constexpr int kModuleHookCount = 6;

// Which hooks `Impl` overrides, read off its type: a hook it inherits unchanged has the type
// of Module's own. Seen from the type a module is added as, so a module is added as (or
// provided with) its own class, or a base that overrides the same hooks.
template <class Impl>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    if (!std::is_same_v<decltype(&Impl::OnFrameBegin), void (Module::*)()>)
        hooks |= kFrameBeginHook;
    if (!std::is_same_v<decltype(&Impl::OnFixedStep), void (Module::*)(float)>)
        hooks |= kFixedStepHook;
    if (!std::is_same_v<decltype(&Impl::OnAdvance), void (Module::*)()>) hooks |= kAdvanceHook;
    if (!std::is_same_v<decltype(&Impl::OnFrameEnd), void (Module::*)()>) hooks |= kFrameEndHook;
    if (!std::is_same_v<decltype(&Impl::OnRender), void (Module::*)()>) hooks |= kRenderHook;
    if (!std::is_same_v<decltype(&Impl::OnObjectDestroyed), void (Module::*)(SceneObject&)>)
        hooks |= kObjectDestroyedHook;
    return hooks;
}

// A module the engine can make on first use, when nobody provided one: the quiet default
// (in-memory settings, silent sound, no input, a renderer that draws nothing).
template <class T>
concept DefaultModule = requires {
    { T::CreateDefault() } -> std::convertible_to<std::unique_ptr<T>>;
};

namespace detail {
int NextModuleSlot();
// One small number per module type, so a lookup is an index, not a search.
template <class T>
int ModuleSlot() {
    static const int slot = NextModuleSlot();
    return slot;
}
}  // namespace detail

}  // namespace lf
