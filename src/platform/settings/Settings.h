#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Module.h"

namespace lf {

// The saved settings: typed values under text keys. A read of an absent key, or of a
// key stored with another type, returns the caller's default (0, 0.0 or "" if none).
//
// A module with no frame work; its quiet default is an in-memory store.
class Settings : public Module {
public:
    static constexpr int kOrder = 0;
    static std::unique_ptr<Settings> CreateDefault();
    int order() const override { return kOrder; }

    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~Settings() = default;

    virtual std::optional<Value> Find(std::string_view key) const = 0;
    // Every write is durable once it returns.
    virtual void Set(std::string_view key, Value value) = 0;
    virtual void DeleteAll() = 0;
    // Every stored entry, ordered by key.
    virtual std::vector<Entry> All() const = 0;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
};

}  // namespace lf
