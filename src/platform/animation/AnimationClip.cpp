/*
 * Turns JSON into keyframed clips and samples their tracks at a given time. FromJson checks the
 * input piece by piece and returns the first problem as an error, so a caller gets either a whole
 * clip or a message. The sampling functions share Locate, which needs keys in increasing time;
 * FromJson enforces that order, but tracks filled in by hand must keep it themselves. Sampling
 * changes no state, so a clip can be read at any time and in any order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace lf {

namespace {

// The index of the last key at or before `time`, and how far it is towards the next.
struct Span {
    // When `fraction` is above 0, `index + 1` is a valid key; the samplers rely on this before
    // they read the next key.
    std::size_t index;
    float fraction;
};

// Times outside the keys give the first or last key with fraction 0, which is what holds the end
// poses. An empty list also gives index 0, so callers must rule that out before indexing.
Span Locate(const std::vector<Keyframe>& keys, float time) {
    if (keys.size() < 2 || time <= keys.front().time) return {0, 0};
    if (time >= keys.back().time) return {keys.size() - 1, 0};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // upper_bound finds the first key later than `time`, so the one before it is at or before
    // `time`. With keys at 0, 1 and 3 and time 1.5, `next` is the key at 3, i is 1 and the
    // fraction is 0.5 / 2 = 0.25. The early returns above guarantee a key on both sides.
    std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (time - keys[i].time) / span : 0};
}

Result<AnimatedProperty> ParseProperty(const std::string& text, const std::string& where) {
    if (text == "position") return AnimatedProperty::Position;
    if (text == "rotation") return AnimatedProperty::Rotation;
    if (text == "scale") return AnimatedProperty::Scale;
    return Error{where + ": property '" + text + "' is not position, rotation or scale"};
}

Result<WrapMode> ParseWrap(const std::string& text, const std::string& where) {
    if (text == "once") return WrapMode::Once;
    if (text == "loop") return WrapMode::Loop;
    if (text == "clamp") return WrapMode::ClampForever;
    return Error{where + ": wrap '" + text + "' is not once, loop or clamp"};
}

}  // namespace

// A track without keys gives zero for every property, scale included.
glm::vec3 AnimationTrack::SampleVector(float time) const {
    if (keys.empty()) return glm::vec3(0);
    Span s = Locate(keys, time);
    // Returning here also keeps `index + 1` from running past the end when the last key holds.
    if (s.fraction <= 0) return keys[s.index].value;
    return glm::mix(keys[s.index].value, keys[s.index + 1].value, s.fraction);
}

// Keys store Euler angles, so both neighbours are converted to quaternions first and the blend
// runs between those, not between the angles. A track without keys gives the identity rotation.
glm::quat AnimationTrack::SampleRotation(float time) const {
    auto toQuat = [](glm::vec3 euler) { return EulerToQuat(euler); };
    if (keys.empty()) return glm::quat(1, 0, 0, 0);
    Span s = Locate(keys, time);
    glm::quat a = toQuat(keys[s.index].value);
    if (s.fraction <= 0) return a;
    return glm::slerp(a, toQuat(keys[s.index + 1].value), s.fraction);
}

// Event times don't count: a clip whose last key is at 0.5 has length 0.5 even with an event at
// 0.8. The back key is the latest one because keys are in increasing time.
float AnimationClip::length() const {
    float end = 0;
    for (const AnimationTrack& t : tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    return end;
}

Result<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json,
                                              const std::string& where) {
    if (!json.is_object()) return Error{where + ": a clip must be an object"};
    AnimationClip clip;
    if (!json.contains("name") || !json["name"].is_string())
        return Error{where + ": a clip needs a \"name\" text"};
    clip.name = json["name"].get<std::string>();
    // The prefix grows with depth (clip, then track, then key), so an error names the exact
    // element that failed.
    std::string at = where + ": clip '" + clip.name + "'";
    if (json.contains("wrap")) {
        if (!json["wrap"].is_string()) return Error{at + ": \"wrap\" must be a text"};
        auto wrap = ParseWrap(json["wrap"].get<std::string>(), at);
        if (!wrap) return wrap.error();
        clip.wrapMode = *wrap;
    }
    if (!json.contains("tracks") || !json["tracks"].is_array())
        return Error{at + ": a clip needs a \"tracks\" list"};
    for (std::size_t i = 0; i < json["tracks"].size(); ++i) {
        const nlohmann::json& t = json["tracks"][i];
        std::string tat = at + ": tracks[" + std::to_string(i) + "]";
        if (!t.is_object()) return Error{tat + ": must be an object"};
        AnimationTrack track;
        // The path may be left out; it then stays empty, which means the animated object itself.
        if (t.contains("path")) {
            if (!t["path"].is_string()) return Error{tat + ": \"path\" must be a text"};
            track.path = t["path"].get<std::string>();
        }
        if (!t.contains("property") || !t["property"].is_string())
            return Error{tat + ": needs a \"property\" text"};
        auto property = ParseProperty(t["property"].get<std::string>(), tat);
        if (!property) return property.error();
        track.property = *property;
        // An empty list is refused, so tracks of a parsed clip have at least one key and the
        // fallbacks for empty tracks don't arise for them.
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
            return Error{tat + ": needs a non-empty \"keys\" list"};
        for (std::size_t k = 0; k < t["keys"].size(); ++k) {
            const nlohmann::json& key = t["keys"][k];
            std::string kat = tat + ".keys[" + std::to_string(k) + "]";
            if (!key.is_array() || key.size() != 4) return Error{kat + ": must be [time, x, y, z]"};
            for (const nlohmann::json& n : key)
                if (!n.is_number()) return Error{kat + ": must hold numbers only"};
            Keyframe f{key[0].get<float>(),
                       {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}};
            if (f.time < 0) return Error{kat + ": time must not be negative"};
            // Equal times are refused too, which keeps the span between neighbours above zero in
            // Locate. The comparison uses the stored floats, so two JSON numbers that round to the
            // same float count as equal.
            if (!track.keys.empty() && f.time <= track.keys.back().time)
                return Error{kat + ": times must increase from key to key"};
            track.keys.push_back(f);
        }
        clip.tracks.push_back(std::move(track));
    }
    if (json.contains("events")) {
        if (!json["events"].is_array()) return Error{at + ": \"events\" must be a list"};
        for (std::size_t i = 0; i < json["events"].size(); ++i) {
            const nlohmann::json& e = json["events"][i];
            std::string eat = at + ": events[" + std::to_string(i) + "]";
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                !e.contains("name") || !e["name"].is_string())
                return Error{eat + ": needs a \"time\" number and a \"name\" text"};
            // Events keep the order of the list; their times are not compared with each other or
            // with the clip's length.
            clip.events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
        }
    }
    return clip;
}

}  // namespace lf
