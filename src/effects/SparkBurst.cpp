/*
 * Flings sparks along falling arcs in world space while a flash swells and dies, all worked out
 * from one age. StartStep draws a velocity for each spark, notes its scale and schedules the
 * object's destruction; FrameStep then places the pieces from those values.
 */
#include "effects/SparkBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace {
constexpr float kGravity = 14;
}

void SparkBurst::Prepare() {
    flights_.reserve(sparks.size());
}

void SparkBurst::StartStep() {
    lf::Random& random = engine().random();
    age_ = 0;
    flights_.clear();
    for (const auto& spark : sparks) {
        // Out to the sides and up, never into the road.
        float angle = random.Range(0.0f, 6.2831853f);
        glm::vec3 dir(std::cos(angle), random.Range(0.35f, 1.0f), std::sin(angle) * 0.6f);
        float speed = random.Range(sparkSpeed.x, sparkSpeed.y);
        flights_.push_back(
            {glm::normalize(dir) * speed, spark ? spark->localScale() : glm::vec3(1)});
    }
    Destroy(object(), life);
}

void SparkBurst::FrameStep() {
    age_ += engine().time().frameTime();
    float p = std::clamp(age_ / life, 0.0f, 1.0f);
    // With a life of 0.45 the flash peaks at 0.09 seconds; at p = 0.5 it is down to 1 - 0.3 / 0.8
    // = 0.625 of flashSize.
    if (flash) {
        // Swells fast, then fades out by shrinking.
        float swell = p < 0.2f ? p / 0.2f : 1 - (p - 0.2f) / 0.8f;
        flash->SetLocalScale(glm::vec3(flashSize * std::max(0.0f, swell)));
    }
    glm::vec3 origin = transform().position() + glm::vec3(0, 0.35f, 0);
    for (std::size_t i = 0; i < sparks.size() && i < flights_.size(); ++i) {
        lf::Transform* spark = sparks[i].Get();
        if (!spark) continue;
        const Flight& f = flights_[i];
        glm::vec3 velocity = f.velocity - glm::vec3(0, kGravity * age_, 0);
        glm::vec3 at = origin + f.velocity * age_ - glm::vec3(0, 0.5f * kGravity * age_ * age_, 0);
        // The height stops at 0.05 in world space, so a spark that would fall lower slides along
        // at that level.
        spark->SetPosition({at.x, std::max(at.y, 0.05f), at.z});
        spark->LookAt(at + velocity);
        spark->SetLocalScale(f.scale * (1 - p));
    }
}
