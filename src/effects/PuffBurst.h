#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshDrawer.h"

// A burst of camera-facing puffs and flying debris. Each puff waits for its moment, then
// swells from its start to its end size while it drifts out (fast, then slowing), runs
// through its three colours and is gone at the end of its life. Debris flies out around an
// axis of the burst, arcs down and shrinks away. Every piece starts again when the object is
// enabled again; a new object destroys itself when the last piece is over.
class PuffBurst : public lf::Behaviour {
public:
    struct Puff {
        lf::Ref<lf::Transform> quad;  // a child quad with a renderer of its own material
        float delay = 0;              // seconds after the burst begins
        float life = 0.5f;            // seconds it shows
        float startSize = 1;
        float endSize = 2;
        glm::vec3 drift{0};  // local distance it travels over its life
        float spin = 0;      // degrees per second about the line of sight
        glm::vec4 colors[3] = {glm::vec4(1), glm::vec4(1), glm::vec4(1, 1, 1, 0)};
    };
    std::vector<Puff> puffs;
    std::vector<lf::Ref<lf::Transform>> debris;
    glm::vec3 debrisAxis{0, 1, 0};  // local; pieces fly out around it
    float debrisCone = 0.8f;        // 0 straight along the axis, 1 a whole hemisphere
    glm::vec2 debrisSpeed{4, 10};   // slowest and fastest piece, units per second
    float debrisLife = 1;
    float gravity = 14;

    float Duration() const;

    // Bursts draw from a generator of their own: how an effect looks never shifts what the
    // game's random source decides next (enemy moves, rewards).
    static lf::Random& LookRandom();

protected:
    void Prepare() override;
    void OnEnabled() override;
    void StartStep() override;
    void LateFrameStep() override;

private:
    struct Flight {
        glm::vec3 from;
        glm::vec3 velocity;
        glm::vec3 scale;
        float angle;
    };
    void Capture();
    void StepPuffs();
    void StepDebris();

    std::vector<lf::Ref<lf::MeshDrawer>> renderers_;
    std::vector<Flight> puffFlights_;
    std::vector<Flight> debrisFlights_;
    bool captured_ = false;
    float age_ = 0;
};
