#pragma once

#include <map>
#include <string>

#include "platform/settings/Settings.h"

namespace lf {

// Saved settings that live only as long as the process: for tests and as a fallback.
class MemorySettings : public Settings {
public:
    std::optional<Value> Find(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    void DeleteAll() override { values_.clear(); }
    std::vector<Entry> All() const override;

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace lf
