#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/settings/Settings.h"

namespace lf {

// Settings that live only as long as the object: for tests, and for runs where the saved
// store cannot be opened.
class MemorySettings : public Settings {
public:
    std::optional<Value> Find(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    void DeleteAll() override;
    std::vector<Entry> All() const override;

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace lf
