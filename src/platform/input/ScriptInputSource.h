#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/input/Input.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/input/detail/InputScript.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

namespace lf {

// Replays an input script so headless runs can play. Every entry whose frame has come
// is applied in BeginFrame: fingers that appear go down, fingers that move are Moved,
// fingers that stay put are Stationary and fingers no longer listed lift; keys and
// buttons are held while listed.
class ScriptInputSource : public Input {
public:
    explicit ScriptInputSource(InputScript script);

    static Result<std::unique_ptr<ScriptInputSource>> Load(const std::string& path);
    static Result<std::unique_ptr<ScriptInputSource>> FromText(std::string_view text);

    void BeginFrame(std::int64_t frame) override;

    // Every entry has been applied.
    bool finished() const { return next_ >= script_.entries.size(); }
    const InputScript& script() const { return script_; }

private:
    void Apply(const InputScript::Entry& entry);

    InputScript script_;
    std::size_t next_ = 0;
    std::map<int, glm::vec2> fingers_;
    std::set<int> buttons_;
    std::set<SDL_Keycode> keys_;
    std::set<PadButton> padButtons_;
};

}  // namespace lf
