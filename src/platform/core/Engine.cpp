#include "platform/core/Engine.h"

#include <algorithm>
#include <bit>

#include "platform/core/Behaviour.h"
#include "platform/core/SpawnPool.h"

namespace lf {

namespace detail {
int NextModuleSlot() {
    static int next = 0;
    return next++;
}
}  // namespace detail

namespace {
// Visits `root` and everything under it, parents first, without recursion; `stack` is the
// engine's own, so a walk allocates nothing once it has grown.
template <class Visit>
void VisitSubtree(std::vector<SceneObject*>& stack, SceneObject& root, Visit visit) {
    stack.assign(1, &root);
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        visit(*o);
        for (Transform* child : o->transform().children()) stack.push_back(&child->object());
    }
}
}  // namespace

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

Engine::Engine(Services services)
    : log_(std::move(services.log)),
      clock_(std::move(services.clock)),
      random_(services.seed),
      routines_(time_) {
    if (!clock_) clock_ = std::make_unique<FixedStepClock>(60);
    if (!log_) log_ = std::make_unique<StderrLog>();
    behaviours_.reserve(256);
    movingSlots_.reserve(64);
    for (Services::Provided& provided : services.modules)
        AddModule(provided.slot, provided.hooks, std::move(provided.module));
}

Engine::~Engine() {
    // Every object says goodbye while the modules it may talk to still exist.
    while (!objects_.empty()) {
        SceneObject* root = objects_.back().get();
        while (root->transform().parent()) root = &root->transform().parent()->object();
        DestroyNow(*root);
    }
    for (auto& list : byHook_) list.clear();
    std::fill(slots_.begin(), slots_.end(), nullptr);
    while (!modules_.empty()) modules_.pop_back();
}

template <class Hook>
void Engine::RunModules(ModuleHook which, Hook hook) {
    std::vector<Module*>& list =
        byHook_[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(which)))];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Module* module = list[i];
        const std::uint64_t version = modulesVersion_;
        hook(*module);
        // A module made on first use inside a hook shifts the list; carry on after this one.
        if (version != modulesVersion_)
            i = static_cast<std::size_t>(std::find(list.begin(), list.end(), module) -
                                         list.begin());
    }
}

void Engine::AddModule(int slot, unsigned hooks, std::unique_ptr<Module> module) {
    if (!module) return;
    const auto index = static_cast<std::size_t>(slot);
    if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
    if (Module* old = slots_[index]) {
        for (auto& list : byHook_) std::erase(list, old);
        ++modulesVersion_;
        std::erase_if(modules_, [old](const auto& m) { return m.get() == old; });
    }
    Module* added = module.get();
    slots_[index] = added;
    modules_.push_back(std::move(module));
    // Stable, so modules of the same order run in the order they joined.
    for (int h = 0; h < kModuleHookCount; ++h) {
        if (!(hooks & (1u << h))) continue;
        std::vector<Module*>& list = byHook_[static_cast<std::size_t>(h)];
        // Stable: modules of the same order run in the order they joined.
        auto at = std::upper_bound(
            list.begin(), list.end(), added,
            [](const Module* a, const Module* b) { return a->order() < b->order(); });
        list.insert(at, added);
    }
    ++modulesVersion_;
    added->engine_ = this;
    added->Attached();
}

// ---------------------------------------------------------------- frames

void Engine::Step() {
    time_.BeginFrame(clock_->NextFrame());
    RunModules(kFrameBeginHook, [](Module& m) { m.OnFrameBegin(); });

    RunStarts();
    RunFixedSteps();

    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->runnable_) b->FrameStep();

    routines_.Tick();
    RunModules(kAdvanceHook, [](Module& m) { m.OnAdvance(); });

    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->runnable_) b->LateFrameStep();

    DestroyDue();
    const bool sceneLoaded = pendingScene_.has_value();
    if (sceneLoaded) {
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        PerformSceneLoad(name);
    }
    RunModules(kFrameEndHook, [](Module& m) { m.OnFrameEnd(); });
    // A scene built this frame has not started yet: drawn now, it would show as it was
    // built, before its start steps set it up. The screen keeps the last frame instead.
    if (!sceneLoaded) RunModules(kRenderHook, [](Module& m) { m.OnRender(); });
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    Ticks end = time_.realTicks() + SecondsToTicks(seconds);
    while (time_.realTicks() < end && !quitRequested_) Step();
}

void Engine::SetTargetFrameRate(int fps) {
    clock_->SetTargetFrameRate(fps);
}

void Engine::RunStarts() {
    // Starts may create behaviours that must start this same frame, as in a scene load.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].Get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->runningInScene() || b->object().destroyPending()) continue;
        b->started_ = true;
        b->RefreshRunnable();
        b->StartStep();
    }
    startQueue_.clear();
}

void Engine::RunFixedSteps() {
    // Never more than a handful of catch-up steps, so a stall cannot snowball.
    int steps = 0;
    while (time_.fixedAccumulator_ >= time_.fixedTicks_) {
        time_.fixedAccumulator_ -= time_.fixedTicks_;
        if (++steps > 8) continue;
        time_.inFixedStep_ = true;
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (Behaviour* b = behaviours_[i]; b && b->runnable_) b->PhysicsStep();
        const float dt = time_.fixedStep();
        RunModules(kFixedStepHook, [dt](Module& m) { m.OnFixedStep(dt); });
        time_.inFixedStep_ = false;
    }
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(std::string_view name) {
    if (!scenes_.Has(name)) {
        log_->Warn("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not a scene of this game");
        return;
    }
    pendingScene_ = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= scenes_.Count()) {
        log_->Warn("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: there are " + std::to_string(scenes_.Count()) + " scenes");
        return;
    }
    pendingScene_ = scenes_.NameAt(buildIndex);
}

void Engine::LoadSceneNow(std::string_view name) {
    if (!scenes_.Has(name)) {
        log_->Warn("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not a scene of this game");
        return;
    }
    PerformSceneLoad(std::string(name));
}

int Engine::activeSceneIndex() const {
    return scenes_.IndexOf(activeScene_).value_or(-1);
}

void Engine::PerformSceneLoad(const std::string& name) {
    std::vector<SceneObject*> doomed;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->persistent_) doomed.push_back(o.get());
    for (SceneObject* o : doomed) DestroyNow(*o);
    activeScene_ = name;
    BeginBatch();
    scenes_.BuilderOf(name)(*this);
    EndBatch();
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->awoken_ && b->runningInScene())
            b->OnSceneLoaded(name);
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.listSlot_ = objects_.size() - 1;
    if (parent) o.transform().SetParent(parent, false);
    if (batchDepth_ > 0) batchCreated_.emplace_back(o);
    return o;
}

SceneObject& Engine::Spawn(const Template& prefab, glm::vec3 position, glm::quat rotation,
                           Transform* parent) {
    BeginBatch();
    SceneObject& root = CreateObject(prefab.name(), parent);
    if (prefab) prefab.Build(root);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndBatch();
    return root;
}

SceneObject& Engine::Spawn(const Template& prefab, Transform* parent) {
    BeginBatch();
    SceneObject& root = CreateObject(prefab.name(), parent);
    if (prefab) prefab.Build(root);
    EndBatch();
    return root;
}

void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    // SetUp may create more objects; those are awoken right away (no batch is open).
    // SetUp may instantiate, which awakens another batch inside this one: each depth keeps
    // its own list, and the lists keep their memory for the next batch.
    std::vector<Ref<SceneObject>> created;
    if (!spareBatchLists_.empty()) {
        created = std::move(spareBatchLists_.back());
        spareBatchLists_.pop_back();
    }
    created.swap(batchCreated_);
    for (Ref<SceneObject>& r : created)
        if (SceneObject* o = r.Get()) Awaken(*o);
    created.clear();
    spareBatchLists_.push_back(std::move(created));
}

void Engine::ComponentAdded(SceneObject& object) {
    if (batchDepth_ == 0 && object.activeInScene()) Awaken(object);
}

void Engine::Awaken(SceneObject& object) {
    if (!object.activeInScene()) return;
    // Components may be added while we go; index, don't iterate.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->awoken_ || c->destroyed_) continue;
        c->awoken_ = true;
        c->SetUp();
        if (!object.activeInScene()) return;
        if (c->enabled_ && !c->enableReported_ && !c->destroyed_) ReportEnabled(*c, true);
    }
}

void Engine::OnBehaviourAdded(Behaviour& behaviour) {
    behaviour.listSlot_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void Engine::ReportEnabled(Component& c, bool enabled) {
    if (!c.awoken_ || c.destroyed_) return;
    bool live = enabled && c.enabled_ && c.gameObject_->activeInScene();
    auto* b = c.AsBehaviour();
    if (live && !c.enableReported_) {
        c.enableReported_ = true;
        c.OnEnabled();
        if (b && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.emplace_back(*b);
        }
    } else if (!live && c.enableReported_) {
        c.enableReported_ = false;
        c.OnDisabled();
    }
    if (b) b->RefreshRunnable();
}

void Engine::ReportActive(SceneObject& object, bool active) {
    if (active) {
        // Inside a batch, an object that wakes up now does so with the batch.
        if (batchDepth_ == 0)
            Awaken(object);
        else
            batchCreated_.emplace_back(object);
        for (std::size_t i = 0; i < object.components_.size(); ++i)
            ReportEnabled(*object.components_[i], true);
        return;
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        ReportEnabled(c, false);
        // Routines and tweens end with their object's activity.
        if (auto* b = c.AsBehaviour()) routines_.StopAll(*b);
    }
}

void Engine::Destroy(SceneObject& object, float delay) {
    if (object.destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back(
            {Ref<SceneObject>(object), time_.gameTicks() + SecondsToTicks(delay)});
        return;
    }
    VisitSubtree(destroyStack_, object, [&](SceneObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_)
            if (auto* b = c->AsBehaviour()) b->RefreshRunnable();
    });
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    if (&component == &component.object().transform()) {
        Destroy(component.object());
        return;
    }
    if (component.destroyed_) return;
    ReportEnabled(component, false);
    if (auto* b = component.AsBehaviour()) routines_.StopAll(*b);
    if (component.awoken_) component.OnRemoved();
    component.destroyed_ = true;
    static_cast<Object&>(component).EndLife();
    if (auto* b = component.AsBehaviour()) {
        b->RefreshRunnable();
        std::replace(behaviours_.begin(), behaviours_.end(), static_cast<Behaviour*>(b),
                     static_cast<Behaviour*>(nullptr));
        behavioursDirty_ = true;
    }
    strippedObjects_.emplace_back(component.object());
}

void Engine::KeepAcrossSceneLoads(SceneObject& object) {
    Transform* root = object.transform().root();
    root->object().persistent_ = true;
}

void Engine::DestroyDue() {
    Ticks now = time_.gameTicks();
    for (auto& d : delayedDestroys_)
        if (d.at <= now)
            if (SceneObject* o = d.object.Get()) {
                d.object = nullptr;
                Destroy(*o);
            }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

    // OnRemoved may destroy more objects; keep going until the queue is empty. The queue
    // holds Refs: an object may already be gone (a scene load took it) by now.
    while (!destroyQueue_.empty()) {
        destroying_.swap(destroyQueue_);
        for (Ref<SceneObject>& r : destroying_)
            if (SceneObject* o = r.Get()) Retire(*o);
        destroying_.clear();
    }
    CompactBehaviours();
    FreeDestroyedComponents();
}

void Engine::FreeDestroyedComponents() {
    // A car handed over again and again gets a fresh movement component each time; the ended
    // ones go at the end of their frame instead of piling up on it.
    for (Ref<SceneObject>& r : strippedObjects_)
        if (SceneObject* o = r.Get())
            std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
    strippedObjects_.clear();
}

void Engine::Retire(SceneObject& object) {
    SpawnPool* pool = object.pool_.Get();
    if (!pool) {
        DestroyNow(object);
        return;
    }
    // Parked: as far as the modules and every Ref know, the copy is gone.
    VisitSubtree(destroyStack_, object, [&](SceneObject& o) {
        RunModules(kObjectDestroyedHook, [&o](Module& m) { m.OnObjectDestroyed(o); });
    });
    object.SetActiveFlag(false);
    VisitSubtree(destroyStack_, object, [&](SceneObject& o) {
        o.destroyPending_ = false;
        for (auto& c : o.components_)
            if (auto* b = c->AsBehaviour()) b->RefreshRunnable();
    });
    if (object.transform().parent()) object.transform().SetParent(nullptr);
    pool->Park(object);
}

namespace {

template <class T>
const T* Address(const T* p) {
    return p;
}
template <class T>
const T* Address(const std::unique_ptr<T>& p) {
    return p.get();
}

// The place of `item` in `list`, searched from where it last was towards the front: the
// lists only grow at the back and close up towards the front, so it can only have moved
// that way. The list's size when it is not there.
template <class List, class Item>
std::size_t FindNear(const List& list, std::size_t hint, const Item* item) {
    std::size_t n = list.size();
    for (std::size_t i = std::min(hint + 1, n); i-- > 0;)
        if (Address(list[i]) == item) return i;
    return n;
}

}  // namespace

void Engine::StartAgain(SceneObject& object) {
    // A copy used again runs where a new one would: after everything made before it. Its
    // pieces are found in the lists by address, near where they last were, rather than by
    // visiting every object and behaviour in memory.
    std::vector<std::size_t>& slots = movingSlots_;
    slots.clear();
    VisitSubtree(destroyStack_, object, [&](SceneObject& o) {
        for (auto& c : o.components_)
            if (auto* b = c->AsBehaviour()) {
                b->started_ = false;
                b->RefreshRunnable();
                if (b->enableReported_ && !b->startQueued_) {
                    b->startQueued_ = true;
                    startQueue_.emplace_back(*b);
                }
                // An ended one has already left the list.
                if (c->destroyed_) continue;
                std::size_t at = FindNear(behaviours_, b->listSlot_, b);
                if (at < behaviours_.size()) slots.push_back(at);
            }
    });
    // Slots are emptied, not closed up: a phase may be walking the list right now.
    std::sort(slots.begin(), slots.end());
    for (std::size_t at : slots) {
        Behaviour* b = behaviours_[at];
        behaviours_[at] = nullptr;
        b->listSlot_ = behaviours_.size();
        behaviours_.push_back(b);
    }
    if (!slots.empty()) behavioursDirty_ = true;

    // The same for the objects, in place: a partition with a buffer would take heap memory.
    slots.clear();
    VisitSubtree(destroyStack_, object, [&](SceneObject& o) {
        std::size_t at = FindNear(objects_, o.listSlot_, &o);
        if (at < objects_.size()) slots.push_back(at);
    });
    std::sort(slots.begin(), slots.end());
    std::vector<std::unique_ptr<SceneObject>>& movingObjects = movingObjects_;
    for (std::size_t at : slots) movingObjects.push_back(std::move(objects_[at]));
    std::erase(objects_, nullptr);
    for (auto& o : movingObjects) {
        o->listSlot_ = objects_.size();
        objects_.push_back(std::move(o));
    }
    movingObjects.clear();
}

void Engine::DestroyNow(SceneObject& object) {
    object.destroyPending_ = true;
    if (object.activeInScene_) {
        for (auto& c : object.components_) ReportEnabled(*c, false);
    }
    RunModules(kObjectDestroyedHook, [&object](Module& m) { m.OnObjectDestroyed(object); });
    while (!object.transform().children().empty())
        DestroyNow(object.transform().children().back()->object());
    for (auto& c : object.components_) {
        if (auto* b = c->AsBehaviour()) {
            routines_.StopAll(*b);
            std::replace(behaviours_.begin(), behaviours_.end(), b,
                         static_cast<Behaviour*>(nullptr));
            behavioursDirty_ = true;
        }
        if (c->awoken_ && !c->destroyed_) c->OnRemoved();
        c->destroyed_ = true;
    }
    DetachFromOwner(object);
}

void Engine::DetachFromOwner(SceneObject& object) {
    Transform& t = object.transform();
    if (t.parent_) std::erase(t.parent_->children_, &t);
    t.parent_ = nullptr;
    t.Touch();
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return;
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    objects_.erase(it);
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    std::erase(behaviours_, nullptr);
    behavioursDirty_ = false;
}

SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && o->activeInScene() && !o->destroyPending()) return o.get();
    return nullptr;
}

SceneObject* Engine::FindTagged(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag == tag && o->activeInScene() && !o->destroyPending()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllTagged(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->tag == tag && o->activeInScene() && !o->destroyPending()) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Engine::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

}  // namespace lf
