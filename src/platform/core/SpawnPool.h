#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace lf {

class Engine;
class SceneObject;
class Transform;

// Copies of one template made once and used again. A copy the game destroys (now or after a
// delay, as any object) is not destroyed: at the moment it would have gone it is switched
// off and parked, and the next Spawn takes it back instead of building a new one. A copy
// taken back is put as it was built (poses, tags, layers, active and enabled flags of its
// whole tree), then the pool's reset clears what its behaviours keep of the last run, and it
// wakes as a fresh copy does: enabled now, started again before its next frame. Refs to the
// copy as it was read as empty, so a destroy still waiting for it never reaches the new run.
//
// When every copy is in flight and the pool holds `limit` of them, Spawn takes back the
// oldest one in flight. A scene load (or the pool going away) destroys its copies for good.
//
// A pool can be stocked ahead of play (at a level's load): the copies are made switched off
// and parked straight away, so no behaviour of theirs has set up, been enabled or drawn a
// random number yet; each component's Prepare does now what the copy's first run would
// otherwise make memory for. Waking one is then a Spawn like any other: it sets up, is
// enabled and starts exactly as a brand-new copy would.
class SpawnPool : public Object {
public:
    using Reset = std::function<void(SceneObject& root)>;

    SpawnPool(Engine& engine, Template prefab, std::size_t limit, Reset reset = {});
    ~SpawnPool() override;

    SceneObject& Spawn(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0),
                       Transform* parent = nullptr);

    // Makes parked copies until the pool holds `count` (never more than its limit). A pool
    // that needs more in play still grows past its stock.
    void Stock(std::size_t count);

    const Template& prefab() const { return prefab_; }
    std::size_t limit() const { return limit_; }
    // Copies made so far (in flight and parked), and those parked now.
    std::size_t size() const;
    std::size_t parkedCount() const;

protected:
    // A copy the pool has made (in flight or parked), or null when it has none yet.
    SceneObject* anyCopy() const;

private:
    friend class Engine;

    // What a copy's tree looked like when it was built, for putting it back so.
    struct PieceState {
        Ref<SceneObject> object;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        std::string tag;
        int layer;
        bool active;
        std::size_t firstFlag;
    };
    struct Copy {
        Ref<SceneObject> object;
        std::vector<PieceState> pieces;
        std::vector<bool> enabled;
        std::size_t takenAt = 0;
        bool parked = false;
    };

    // Builds a new copy into a free slot, as Engine::Spawn would (inside one batch).
    SceneObject& Make(glm::vec3 position, glm::quat rotation, Transform* parent, bool parked);
    void Record(Copy& copy, SceneObject& piece);
    static void Prepare(Transform& piece);
    void PutBack(Copy& copy);
    // Called by the engine when a copy's destroy comes due.
    void Park(SceneObject& root);
    Copy* CopyOf(const SceneObject& root);

    Engine& engine_;
    Template prefab_;
    std::size_t limit_;
    Reset reset_;
    std::vector<Copy> copies_;
    std::size_t taken_ = 0;
};

}  // namespace lf
