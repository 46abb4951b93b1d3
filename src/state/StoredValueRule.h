#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

// The read rule of the game's saved settings: every stored value is checked against its key's
// type and range before a reader sees it. Saves can hold anything (an old build, a hand-edited
// file, a failing disk), and a negative balance, a NaN damage or gun 999 would otherwise be
// spent, shown and multiplied as found. A value outside is mended by its key's rule, with one
// log line per key; the stored row is left as it is until the game next writes the key.
// A value of another type is read as its key's type where it converts exactly ("5000" or
// 5000.0 for cash), so progress written by mistake with another type is kept.
class StoredValueRule {
public:
    using Value = lf::Settings::Value;
    // The value the gun shop's first run writes for a key, where it writes one.
    using Seeds = std::function<std::optional<Value>(std::string_view key)>;

    StoredValueRule(lf::Log& log, Seeds seeds);

    std::optional<Value> operator()(std::string_view key, const Value& stored) const;

private:
    void Report(std::string_view key, const Value& stored, const std::optional<Value>& read) const;

    lf::Log* log_;
    Seeds seeds_;
    // Keys already reported; shared by the copies the settings keep.
    std::shared_ptr<std::set<std::string, std::less<>>> reported_;
};
