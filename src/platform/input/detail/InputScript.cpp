/*
 * Reads an input script from JSON into a list of entries, checking every field on the way. Parse
 * walks the frames in order and hands each to ParseEntry, which passes its parts to a helper per
 * kind of field. The helpers carry a path such as "frames[2].touches[0].x" down with them, so an
 * error can name the exact place. The first bad field throws a ScriptError through Fail, and Parse
 * turns it into an Error, so these exceptions don't leave it. Load adds the file reading and the
 * path in front.
 */
#include "platform/input/detail/InputScript.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"
#include "platform/input/KeyNames.h"

namespace lf {

namespace {

using nlohmann::json;

// A field that is wrong; the message says which one and why.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn because callers such as Phase end in it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ScriptError(where + ": " + what);
}

void OnlyFields(const json& object, const std::string& where,
                std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        // "comment" is accepted in every object checked here, since JSON has no comments of its
        // own. Any other name that isn't listed is an error, so a misspelt field can't pass
        // unnoticed.
        bool known = key == "comment";
        for (std::string_view a : allowed) known |= key == a;
        if (!known) Fail(where, "unknown field '" + key + "'");
    }
}

// The result refers into the given object, so it is valid only as long as that object is.
const json& Required(const json& object, const std::string& where, const char* field) {
    auto it = object.find(field);
    if (it == object.end()) Fail(where, std::string("'") + field + "' is missing");
    return *it;
}

// Every coordinate the game can use fits a float; a larger one would become infinite.
float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "must be a number");
    const auto n = value.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(std::fabs(n) <= std::numeric_limits<float>::max()))
        Fail(where, "must be a number between -3.4e38 and 3.4e38");
    return static_cast<float>(n);
}

std::int64_t Integer(const json& value, const std::string& where, std::int64_t min,
                     std::int64_t max = std::numeric_limits<std::int64_t>::max()) {
    // The test goes by how the number is written: 3 passes, but 3.0 is a floating-point value to
    // the JSON library and fails.
    if (!value.is_number_integer()) Fail(where, "must be a whole number");
    // Above 2^63 the reader keeps the number unsigned; it is out of range either way.
    const bool tooLarge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // An unsigned value such as 9223372036854775808 turns negative in this conversion. Testing
    // tooLarge before the minimum gives it the "at most" message rather than a misleading "at
    // least".
    const auto n = value.get<std::int64_t>();
    if (tooLarge || n > max) Fail(where, "must be at most " + std::to_string(max));
    if (n < min) Fail(where, "must be at least " + std::to_string(min));
    return n;
}

const json& Array(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, "must be a list");
    return value;
}

TouchPhase Phase(const json& value, const std::string& where) {
    static const std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
        {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
        {"canceled", TouchPhase::Canceled},
    };
    // A value that isn't a string skips the search and ends in the same error as an unknown word.
    // The match is exact, so "Began" is refused.
    if (value.is_string())
        for (const auto& [name, phase] : kPhases)
            if (name == value.get<std::string>()) return phase;
    Fail(where, "must be one of began, moved, stationary, ended, canceled");
}

InputScript::Finger ParseFinger(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object like {\"id\":0,\"x\":10,\"y\":20}");
    OnlyFields(j, where, {"id", "x", "y", "phase"});
    InputScript::Finger f;
    // The limits passed to Integer make the cast to int lossless.
    f.id = static_cast<int>(
        Integer(Required(j, where, "id"), where + ".id", 0, std::numeric_limits<int>::max()));
    f.position.x = Number(Required(j, where, "x"), where + ".x");
    f.position.y = Number(Required(j, where, "y"), where + ".y");
    // Without a phase the field stays unset, and ScriptInputSource::Apply then injects only the
    // position.
    if (auto it = j.find("phase"); it != j.end()) f.phase = Phase(*it, where + ".phase");
    return f;
}

InputScript::Pointer ParsePointer(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object like {\"x\":10,\"y\":20}");
    OnlyFields(j, where, {"x", "y", "buttons"});
    InputScript::Pointer p;
    p.position.x = Number(Required(j, where, "x"), where + ".x");
    p.position.y = Number(Required(j, where, "y"), where + ".y");
    if (auto it = j.find("buttons"); it != j.end()) {
        const json& list = Array(*it, where + ".buttons");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = where + ".buttons[" + std::to_string(i) + "]";
            // Integer refuses negative numbers. The upper limit is tested separately so that the
            // message can say what each button number means.
            auto b = Integer(list[i], at, 0);
            if (b > 4) Fail(at, "must be a mouse button 0 (left), 1 (right), 2 (middle), 3 or 4");
            // Repeats are kept here; they vanish when ScriptInputSource::Apply puts the buttons in
            // a set. Keys and pad buttons are treated alike.
            p.buttons.push_back(static_cast<int>(b));
        }
    }
    return p;
}

SDL_Keycode ParseKey(const json& j, const std::string& where) {
    // A whole number is taken as a raw SDL keycode and checked only for fitting the type, not for
    // naming a real key.
    if (j.is_number_integer())
        return static_cast<SDL_Keycode>(Integer(j, where, std::numeric_limits<SDL_Keycode>::min(),
                                                std::numeric_limits<SDL_Keycode>::max()));
    if (!j.is_string()) Fail(where, "must be a key name like \"space\" or an SDL keycode");
    auto key = KeyFromName(j.get<std::string>());
    if (!key) Fail(where, "'" + j.get<std::string>() + "' is not a key name");
    return *key;
}

glm::vec2 ParseScroll(const json& j, const std::string& where) {
    // A bare number scrolls vertically: 2 gives (0, 2). In the object form a missing axis is 0.
    if (j.is_number()) return {0, Number(j, where)};
    if (!j.is_object()) Fail(where, "must be a number or an object like {\"x\":0,\"y\":1}");
    OnlyFields(j, where, {"x", "y"});
    glm::vec2 s{0};
    if (auto it = j.find("x"); it != j.end()) s.x = Number(*it, where + ".x");
    if (auto it = j.find("y"); it != j.end()) s.y = Number(*it, where + ".y");
    return s;
}

// Both parts are optional, so an empty object is valid: it lists a pad with nothing pressed.
// Button and axis names must match the tables exactly, in lower case.
InputScript::Pad ParsePad(const json& j, const std::string& where) {
    static const std::pair<std::string_view, PadButton> kButtons[] = {
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"start", PadButton::Start},
        {"left shoulder", PadButton::LeftShoulder},
        {"right shoulder", PadButton::RightShoulder},
        {"dpad up", PadButton::DpadUp},
        {"dpad down", PadButton::DpadDown},
        {"dpad left", PadButton::DpadLeft},
        {"dpad right", PadButton::DpadRight},
    };
    static const std::pair<std::string_view, PadAxis> kAxes[] = {
        {"left x", PadAxis::LeftX},
        {"left y", PadAxis::LeftY},
        {"right x", PadAxis::RightX},
        {"right y", PadAxis::RightY},
        {"left trigger", PadAxis::LeftTrigger},
        {"right trigger", PadAxis::RightTrigger},
    };
    if (!j.is_object()) Fail(where, "must be an object like {\"buttons\":[\"a\"]}");
    OnlyFields(j, where, {"buttons", "axes"});
    InputScript::Pad pad;
    if (auto it = j.find("buttons"); it != j.end()) {
        const json& list = Array(*it, where + ".buttons");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = where + ".buttons[" + std::to_string(i) + "]";
            // Points into the static table, so it outlives the search loop. It stays null both for
            // an unknown name and for a value that isn't a string, which share one error.
            const PadButton* found = nullptr;
            if (list[i].is_string())
                for (const auto& [name, button] : kButtons)
                    if (name == list[i].get<std::string>()) found = &button;
            if (!found)
                Fail(at,
                     "must be a pad button: a, b, x, y, back, start, left shoulder, right "
                     "shoulder, dpad up, dpad down, dpad left, dpad right");
            pad.buttons.push_back(*found);
        }
    }
    if (auto it = j.find("axes"); it != j.end()) {
        // Axes are an object rather than a list, each name carrying its value. The lookup by key
        // also catches unknown names, so OnlyFields isn't used here and "comment" isn't accepted.
        if (!it->is_object()) Fail(where + ".axes", "must be an object like {\"left x\":0.5}");
        for (const auto& [key, value] : it->items()) {
            std::string at = where + ".axes." + key;
            const PadAxis* found = nullptr;
            for (const auto& [name, axis] : kAxes)
                if (name == key) found = &axis;
            if (!found)
                Fail(at,
                     "is not a pad axis: left x, left y, right x, right y, left trigger, "
                     "right trigger");
            float v = Number(value, at);
            bool trigger = *found == PadAxis::LeftTrigger || *found == PadAxis::RightTrigger;
            // The lower limit depends on the axis: -0.5 is fine for "left x" but refused for "left
            // trigger".
            if (v < (trigger ? 0.0f : -1.0f) || v > 1)
                Fail(at, trigger ? "must be from 0 to 1" : "must be from -1 to 1");
            // The enum's value is the index, so "left y" fills slot 1. ScriptInputSource::Apply
            // reads the slots back by the same numbering.
            pad.axes[static_cast<std::size_t>(*found)] = v;
        }
    }
    return pad;
}

// The where argument is a copy because the frame number is added to it once known; later errors
// then read like "frames[2] (frame 40).touches[0].id: ...".
InputScript::Entry ParseEntry(const json& j, std::string where, std::int64_t after) {
    if (!j.is_object()) Fail(where, "must be an object with a \"frame\"");
    OnlyFields(j, where, {"frame", "touches", "pointer", "keys", "scroll", "pad", "quit"});
    InputScript::Entry e;
    e.frame = Integer(Required(j, where, "frame"), where + ".frame", 0);
    // Frames must rise strictly: after 5, another 5 fails and 6 passes. Playback depends on this,
    // as it walks the entries once from front to back.
    if (e.frame <= after)
        Fail(where + ".frame", "frame " + std::to_string(e.frame) +
                                   " must come after the previous entry's frame " +
                                   std::to_string(after));
    where += " (frame " + std::to_string(e.frame) + ")";
    if (auto it = j.find("touches"); it != j.end()) {
        const json& list = Array(*it, where + ".touches");
        std::set<int> ids;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = where + ".touches[" + std::to_string(i) + "]";
            e.touches.push_back(ParseFinger(list[i], at));
            // Two positions for one finger in the same frame would contradict each other, so a
            // repeated id is an error, unlike a repeated key or button.
            if (!ids.insert(e.touches.back().id).second)
                Fail(at + ".id",
                     "finger " + std::to_string(e.touches.back().id) + " is listed twice");
        }
    }
    if (auto it = j.find("pointer"); it != j.end())
        e.pointer = ParsePointer(*it, where + ".pointer");
    if (auto it = j.find("keys"); it != j.end()) {
        const json& list = Array(*it, where + ".keys");
        for (std::size_t i = 0; i < list.size(); ++i)
            e.keys.push_back(ParseKey(list[i], where + ".keys[" + std::to_string(i) + "]"));
    }
    if (auto it = j.find("scroll"); it != j.end()) e.scroll = ParseScroll(*it, where + ".scroll");
    if (auto it = j.find("pad"); it != j.end()) e.pad = ParsePad(*it, where + ".pad");
    if (auto it = j.find("quit"); it != j.end()) {
        // Only a real boolean counts; 1 or "true" is refused.
        if (!it->is_boolean()) Fail(where + ".quit", "must be true or false");
        e.quit = it->get<bool>();
    }
    return e;
}

}  // namespace

Result<InputScript> InputScript::Parse(std::string_view text) {
    Result<json> root = ParseStrictJson(text);
    if (!root) return Error{"input script: " + root.error().message};
    try {
        if (!root->is_object()) Fail("script", "must be an object like {\"frames\":[...]}");
        OnlyFields(*root, "script", {"frames"});
        // The list must be present but may be empty, which gives a script with no entries.
        const json& frames = Array(Required(*root, "script", "frames"), "frames");
        InputScript script;
        // One below the lowest frame allowed, so the first entry may be at frame 0.
        std::int64_t previous = -1;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            script.entries.push_back(
                ParseEntry(frames[i], "frames[" + std::to_string(i) + "]", previous));
            previous = script.entries.back().frame;
        }
        return script;
    } catch (const ScriptError& e) {
        return Error{std::string("input script: ") + e.what()};
    }
}

Result<InputScript> InputScript::Load(const std::string& path) {
    // The size limit is handed to the reader, so an oversized file is its error to report.
    Result<std::string> text = ReadTextFile(path, kMaxFileBytes);
    if (!text) return Error{"input script: " + text.error().message};
    Result<InputScript> script = Parse(*text);
    // Parse doesn't know the file, so its path goes in front: "run.json: input script: frames[0]:
    // 'frame' is missing".
    if (!script) return Error{path + ": " + script.error().message};
    return script;
}

}  // namespace lf
