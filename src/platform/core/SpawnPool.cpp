/*
 * Runs copies of a template through a loop of building, play, parking and reuse. Make builds a
 * copy into a slot of copies_ and Record notes its tree; when its destroy comes due, Park marks
 * the slot as free to take, and Spawn hands it out again once PutBack has restored the noted
 * state. An object finds its slot through the poolIndex_ kept on it, so slots keep their place,
 * and one whose object is truly gone is refilled, not erased.
 */
#include "platform/core/SpawnPool.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace lf {

SpawnPool::SpawnPool(Engine& engine, Template prefab, std::size_t limit, Reset reset)
    : engine_(engine),
      prefab_(std::move(prefab)),
      limit_(std::max<std::size_t>(limit, 1)),
      reset_(std::move(reset)) {
    // Copies are looked up by index from their objects: the list never moves once made.
    copies_.reserve(limit_);
}

// Copies outlive their pool as plain objects: their Ref to it reads as empty, so the next
// destroy of each is a real one.
SpawnPool::~SpawnPool() = default;

// Slots whose object was destroyed for good stay in copies_, so live Refs are counted, not slots.
std::size_t SpawnPool::size() const {
    return static_cast<std::size_t>(
        std::count_if(copies_.begin(), copies_.end(), [](const Copy& c) { return c.object; }));
}

std::size_t SpawnPool::parkedCount() const {
    return static_cast<std::size_t>(std::count_if(
        copies_.begin(), copies_.end(), [](const Copy& c) { return c.object && c.parked; }));
}

SceneObject* SpawnPool::anyCopy() const {
    for (const Copy& c : copies_)
        if (SceneObject* o = c.object.Get()) return o;
    return nullptr;
}

SpawnPool::Copy* SpawnPool::CopyOf(const SceneObject& root) {
    if (root.poolIndex_ >= copies_.size()) return nullptr;
    Copy& copy = copies_[root.poolIndex_];
    // The index alone is not enough: the slot may have been refilled or its object gone, so the
    // Ref must lead back to this very root.
    return copy.object.Get() == &root ? &copy : nullptr;
}

SceneObject& SpawnPool::Spawn(glm::vec3 position, glm::quat rotation, Transform* parent) {
    Copy* reuse = nullptr;
    Copy* oldest = nullptr;
    Copy* gone = nullptr;
    for (Copy& c : copies_) {
        if (!c.object) {
            if (!gone) gone = &c;
            continue;
        }
        if (c.parked) {
            reuse = &c;
            break;
        }
        if (!oldest || c.takenAt < oldest->takenAt) oldest = &c;
    }
    // An emptied slot counts as room: with limit 3 and one of three objects gone, Make fills the
    // gap and no copy in flight is cut short.
    bool full = copies_.size() >= limit_ && !gone;
    if (!reuse && full && oldest) {
        // Every copy is in flight: the oldest one ends now and starts over.
        SceneObject& root = *oldest->object.Get();
        engine_.Retire(root);
        reuse = oldest;
    }
    if (!reuse) return Make(position, rotation, parent, false);
    SceneObject& root = *reuse->object.Get();
    reuse->parked = false;
    reuse->takenAt = ++taken_;
    // The parent goes first: PutBack then resets the local pose, and the world position and
    // rotation are worked out under the new parent.
    root.transform().SetParent(parent, false);
    PutBack(*reuse);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    if (reset_) reset_(root);
    engine_.StartAgain(root);
    // PutBack leaves the root's flag alone so that it is set here, after pose and reset are in
    // place.
    root.SetActiveFlag(reuse->pieces.front().active);
    return root;
}

SceneObject& SpawnPool::Make(glm::vec3 position, glm::quat rotation, Transform* parent,
                             bool parked) {
    Copy* slot = nullptr;
    for (Copy& c : copies_)
        if (!c.object) {
            slot = &c;
            break;
        }
    if (!slot) {
        copies_.emplace_back();
        slot = &copies_.back();
    }
    *slot = Copy{};
    engine_.BeginBatch();
    SceneObject& root = engine_.Spawn(prefab_, position, rotation, parent);
    slot->object = root;
    // Recorded before a parked copy is switched off, so the stored active flag is the built one
    // that Spawn later restores.
    Record(*slot, root);
    root.pool_ = this;
    root.poolIndex_ = static_cast<std::size_t>(slot - copies_.data());
    if (parked) {
        // Off before the batch ends: nothing of the copy sets up or is enabled until it wakes.
        root.SetActiveFlag(false);
        slot->parked = true;
    } else {
        slot->takenAt = ++taken_;
    }
    engine_.EndBatch();
    return root;
}

void SpawnPool::Stock(std::size_t count) {
    count = std::min(count, limit_);
    while (size() < count) {
        SceneObject& root = Make(glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, true);
        Prepare(root.transform());
    }
}

void SpawnPool::Prepare(Transform& piece) {
    for (const auto& c : piece.object().components()) c->Prepare();
    for (Transform* child : piece.children()) Prepare(*child);
}

void SpawnPool::Record(Copy& copy, SceneObject& piece) {
    const Transform& t = piece.transform();
    // Parents come before children, so pieces.front() is the root. firstFlag is where this piece's
    // flags start: after a root with 3 components, its first child starts at 3.
    copy.pieces.push_back({piece, t.localPosition(), t.localRotation(), t.localScale(), piece.tag,
                           piece.layer, piece.activeFlag(), copy.enabled.size()});
    for (const auto& c : piece.components()) copy.enabled.push_back(c->enabled());
    for (Transform* child : t.children()) Record(copy, child->object());
}

void SpawnPool::PutBack(Copy& copy) {
    for (const PieceState& s : copy.pieces) {
        SceneObject* piece = s.object.Get();
        if (!piece) continue;
        Transform& t = piece->transform();
        t.SetLocalPosition(s.position);
        t.SetLocalRotation(s.rotation);
        t.SetLocalScale(s.scale);
        if (piece->tag != s.tag) piece->tag = s.tag;
        piece->layer = s.layer;
        if (piece != copy.object.Get()) piece->SetActiveFlag(s.active);
        const auto& components = piece->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            std::size_t flag = s.firstFlag + i;
            if (flag < copy.enabled.size() && components[i]->enabled() != copy.enabled[flag])
                components[i]->SetEnabled(copy.enabled[flag]);
        }
    }
}

void SpawnPool::Park(SceneObject& root) {
    Copy* copy = CopyOf(root);
    if (!copy) return;
    copy->parked = true;
    // What pointed at the copy before (a destroy still waiting, say) now reads as empty.
    root.RenewLife();
    // Renewing the root empties the pool's own Refs to it as well, so both are set again; CopyOf
    // and PutBack rely on them.
    copy->object = root;
    copy->pieces.front().object = root;
}

}  // namespace lf
