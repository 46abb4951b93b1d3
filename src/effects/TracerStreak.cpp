#include "effects/TracerStreak.h"

#include <algorithm>

#include "effects/StreakHead.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshDrawer.h"

void TracerStreak::OnEnabled() {
    firedFrom_ = transform().position();
    sinceHit_ = -1;
    putAway_ = false;
    Stretch(0);
}

void TracerStreak::LateFrameStep() {
    if (putAway_) return;
    if (!headFound_) {
        StreakHead* head = Find<StreakHead>();
        head_ = head;
        headComponent_ = dynamic_cast<lf::Component*>(head);
        headFound_ = true;
    }
    const StreakHead* head = headComponent_ ? head_ : nullptr;
    const std::optional<glm::vec3> strike = head ? head->firstStrike() : std::nullopt;
    if (!strike) {
        Stretch(std::min(length, glm::distance(firedFrom_, transform().position())));
        return;
    }
    if (sinceHit_ < 0) {
        sinceHit_ = 0;
        ShowStreak(true);
    } else {
        sinceHit_ += engine().time().frameTime();
    }
    if (sinceHit_ > afterglow) {
        ShowStreak(false);
        putAway_ = true;
        return;
    }
    EndAtHit(*strike);
}

void TracerStreak::Stretch(float to) {
    lf::Transform* s = streak.Get();
    if (!s) return;
    // Never quite flat: a zero scale has no normals to draw with.
    float l = std::max(to, 0.001f);
    s->SetLocalPosition({0, 0, -l / 2});
    s->SetLocalScale({1, 1, l});
}

namespace {
// Runs every frame of a spent streak: walks the pieces without making a list of them.
void SetShown(lf::Transform& piece, bool show) {
    piece.object().ForEachComponent<lf::MeshDrawer>([show](lf::MeshDrawer& r) {
        if (r.enabled() != show) r.SetEnabled(show);
    });
    for (lf::Transform* child : piece.children()) SetShown(*child, show);
}
}  // namespace

void TracerStreak::ShowStreak(bool show) {
    if (lf::Transform* s = streak.Get()) SetShown(*s, show);
}

// The bullet's body flies on unseen past a hit; the streak is laid in the world instead,
// its head on the hit point and its tail at most its length back towards the muzzle.
void TracerStreak::EndAtHit(glm::vec3 hit) {
    lf::Transform* s = streak.Get();
    if (!s) return;
    glm::vec3 back = firedFrom_ - hit;
    float flown = glm::length(back);
    float l = std::max(std::min(length, flown), 0.001f);
    glm::vec3 dir = flown > 0 ? back / flown : -transform().forward();
    s->SetPosition(hit + dir * (l / 2));
    s->LookAt(hit);
    s->SetLocalScale({1, 1, l});
}
