/*
 * Plays a parsed input script into Input as if a person were at the controls. Each entry lists
 * what is held at its frame, not what changes. Apply compares that list with the one kept from the
 * entry before and injects the differences, then keeps the new list for the next comparison.
 * Between entries nothing is injected, so the last state holds.
 */
#include "platform/input/ScriptInputSource.h"

namespace lf {

ScriptInputSource::ScriptInputSource(InputScript script) : script_(std::move(script)) {}

namespace {
Result<std::unique_ptr<ScriptInputSource>> SourceOf(Result<InputScript> script) {
    if (!script) return script.error();
    return std::make_unique<ScriptInputSource>(std::move(script).value());
}
}  // namespace

Result<std::unique_ptr<ScriptInputSource>> ScriptInputSource::Load(const std::string& path) {
    return SourceOf(InputScript::Load(path));
}

Result<std::unique_ptr<ScriptInputSource>> ScriptInputSource::FromText(std::string_view text) {
    return SourceOf(InputScript::Parse(text));
}

void ScriptInputSource::BeginFrame(std::int64_t frame) {
    // Skipped frames are caught up in order: with entries at 3 and 5, a first call with frame 10
    // applies both. The loop stops at the first later entry, so it relies on the rising frames
    // that InputScript::Parse enforces.
    while (next_ < script_.entries.size() && script_.entries[next_].frame <= frame)
        Apply(script_.entries[next_++]);
    Input::BeginFrame(frame);
}

void ScriptInputSource::Apply(const InputScript::Entry& entry) {
    std::map<int, glm::vec2> listed;
    for (const InputScript::Finger& f : entry.touches) {
        InjectTouch(f.id, f.position);
        // An unset phase equals neither value, so a finger listed without one counts as still
        // down.
        bool lifts = f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
        if (f.phase) InjectTouchPhase(f.id, *f.phase);
        if (!lifts) listed[f.id] = f.position;
    }
    for (const auto& [id, position] : fingers_)
        if (!listed.contains(id) && IsFingerDown(id)) InjectTouchEnd(id);
    fingers_ = std::move(listed);

    // An entry without a pointer leaves this set empty, which releases every button held before.
    std::set<int> buttons;
    if (entry.pointer) {
        InjectPointer(entry.pointer->position);
        buttons.insert(entry.pointer->buttons.begin(), entry.pointer->buttons.end());
    }
    // With 0 and 1 held and 1 and 2 listed, 0 is released, 2 is pressed and 1 is left alone. Keys
    // and pad buttons follow the same pattern.
    for (int b : buttons_)
        if (!buttons.contains(b)) InjectMouseButton(b, false);
    for (int b : buttons)
        if (!buttons_.contains(b)) InjectMouseButton(b, true);
    buttons_ = std::move(buttons);

    std::set<SDL_Keycode> keys(entry.keys.begin(), entry.keys.end());
    for (SDL_Keycode k : keys_)
        if (!keys.contains(k)) InjectKey(k, false);
    for (SDL_Keycode k : keys)
        if (!keys_.contains(k)) InjectKey(k, true);
    keys_ = std::move(keys);

    if (entry.scroll != glm::vec2(0)) InjectScroll(entry.scroll);
    // A script that once lists the pad has one plugged in from then on.
    if (entry.pad) InjectPadCount(1);
    std::set<PadButton> pad;
    if (entry.pad) pad.insert(entry.pad->buttons.begin(), entry.pad->buttons.end());
    for (PadButton b : padButtons_)
        if (!pad.contains(b)) InjectPadButton(b, false);
    for (PadButton b : pad)
        if (!padButtons_.contains(b)) InjectPadButton(b, true);
    padButtons_ = std::move(pad);
    // Axes are injected whole rather than compared; an entry without a pad puts them all back to
    // 0.
    for (int a = 0; a < kPadAxisCount; ++a)
        InjectPadAxis(static_cast<PadAxis>(a),
                      entry.pad ? entry.pad->axes[static_cast<std::size_t>(a)] : 0.0f);
    if (entry.quit) InjectQuit();
}

}  // namespace lf
