#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Result.h"

namespace lf {

// What a clip does when its time runs past its length.
enum class WrapMode {
    Once,          // stops at the end and lets go of the pose
    Loop,          // starts over
    ClampForever,  // holds the last pose and keeps playing
};

enum class AnimatedProperty { Position, Rotation, Scale };

// One keyframe: a local position, scale or Euler rotation (degrees) at a time in seconds.
struct Keyframe {
    float time = 0;
    glm::vec3 value{0};
};

// The keys of one property of one transform, found by its path below the animated object
// ("" is the object itself, "Slide" a child, "Body/Slide" a grandchild).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;  // by increasing time

    // Linear between keys; before the first and after the last key the end key holds.
    glm::vec3 SampleVector(float time) const;
    // Spherical between keys.
    glm::quat SampleRotation(float time) const;
};

// A named moment of a clip, reported when playback passes it.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

// A keyframed clip on the transforms of an object and its children.
class AnimationClip {
public:
    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // The time of the latest key of any track (0 for an empty clip).
    float length() const;

    // A clip from its JSON form:
    //   {"name": "Shoot", "wrap": "once", "tracks": [{"path": "Slide", "property":
    //    "position", "keys": [[0, 0, 0, 0], [0.05, 0, 0, 0.2]]}], "events": [{"time": 0.1,
    //    "name": "eject"}]}
    // Each key is [time, x, y, z]. `where` names the source in error messages.
    static Result<AnimationClip> FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace lf
