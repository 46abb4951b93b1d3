#pragma once

#include <functional>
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
// The game may give a read rule that sees every stored value before its reader does, so a
// value the game cannot use (out of its range, or of another type) reaches no reader.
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

    // Given a key and the value stored under it: the value its reader gets, or none for the
    // reader's own default. Reads only; what is stored stays as it was.
    using ReadRule = std::function<std::optional<Value>(std::string_view key, const Value&)>;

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

    void SetReadRule(ReadRule rule) { readRule_ = std::move(rule); }

private:
    // The stored value as its reader is to see it.
    std::optional<Value> Read(std::string_view key) const;

    ReadRule readRule_;
};

}  // namespace lf
