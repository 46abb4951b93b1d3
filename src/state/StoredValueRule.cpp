/*
 * Decides what a stored setting reads as when its value may not fit its key. A value that fits
 * passes unchanged, a fitting number of the wrong type is converted, and one that does not fit is
 * mended the way the key's table entry says. An empty result tells the reader to use its own
 * default. Each key whose value was not taken as stored is logged once.
 */
#include "state/StoredValueRule.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "state/StoredKeys.h"

namespace {

using Value = StoredValueRule::Value;
using StoredKeys::Mend;
using StoredKeys::Type;

// The stored value as a number, whatever its type; none for text that is not one number.
std::optional<double> AsNumber(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return *i;
    if (const float* f = std::get_if<float>(&v)) return *f;
    const std::string& text = std::get<std::string>(v);
    double out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number, so "5 " or "5x" gives none, as does a number too large
    // for a double.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// The int cast drops any fraction and is defined only within the int range, so callers pass a
// number already held to the key's range.
Value Typed(Type type, double n) {
    if (type == Type::Int) return static_cast<int>(n);
    return static_cast<float>(n);
}

// An int key also needs a whole number: 2.5 lies within 1 to 21 but is no level.
bool Holds(const StoredKeys::Key& k, double n) {
    return k.range.Holds(n) && (k.type != Type::Int || std::trunc(n) == n);
}

std::string Shown(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char text[32];
        auto [end, ec] = std::to_chars(text, text + sizeof text, *f);
        return std::string(text, ec == std::errc() ? end : text);
    }
    return "the text \"" + std::get<std::string>(v).substr(0, 40) + "\"";
}

}  // namespace

// Copies of the rule share one set of reported keys through the pointer, so a key logged by one
// copy stays silent in the others.
StoredValueRule::StoredValueRule(lf::Log& log, Seeds seeds)
    : log_(&log),
      seeds_(std::move(seeds)),
      reported_(std::make_shared<std::set<std::string, std::less<>>>()) {}

std::optional<Value> StoredValueRule::operator()(std::string_view key, const Value& stored) const {
    std::optional<StoredKeys::Key> k = StoredKeys::Lookup(key);
    if (!k) return stored;  // not one of the game's keys: nothing to check it against
    if (k->type == Type::String) {
        if (std::holds_alternative<std::string>(stored)) return stored;
        Report(key, stored, std::nullopt);
        return std::nullopt;
    }
    const bool rightType = k->type == Type::Int ? std::holds_alternative<int>(stored)
                                                : std::holds_alternative<float>(stored);
    const std::optional<double> n = AsNumber(stored);
    if (n && Holds(*k, *n)) {
        if (rightType) return stored;
        Value read = Typed(k->type, *n);
        Report(key, stored, read);
        return read;
    }
    std::optional<Value> read;
    // NaN must not reach the clamp or the int cast; infinity may, as clamping brings it to an end
    // of the range.
    const bool number = n && !std::isnan(*n);
    switch (k->mend) {
        case Mend::Default:
            break;
        case Mend::Clamp:
            // For selectedLevel, 30 reads as 21, and 2.5 stays 2.5 here until Typed cuts it to 2.
            if (number) read = Typed(k->type, std::clamp(*n, k->range.lo, k->range.hi));
            break;
        case Mend::Flag:
            if (number) read = Typed(k->type, *n != 0 ? 1 : 0);
            break;
        case Mend::Lowest:
            // Needs no number, so even unreadable text gives the low end.
            read = Typed(k->type, k->range.lo);
            break;
        case Mend::Seeded:
            if (seeds_) read = seeds_(key);
            break;
    }
    Report(key, stored, read);
    return read;
}

void StoredValueRule::Report(std::string_view key, const Value& stored,
                             const std::optional<Value>& read) const {
    // Only the key is remembered: a different bad value found later under it is not logged.
    if (reported_->contains(key)) return;
    reported_->emplace(key);
    log_->Write("Stored setting \"" + std::string(key) + "\" holds " + Shown(stored) +
                ", which it cannot hold; read as " +
                (read ? Shown(*read) : std::string("its default")));
}
