#pragma once

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Writes a class's shared fields into the run dump, in declared order. References
// appear as the name of their object, or null.
class StatDump {
public:
    // A float as the shortest decimal that reads back as it (0.025, not 0.0250000004).
    static double Decimal(float value) {
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::strtod(std::string(text, end).c_str(), nullptr);
    }
    void Add(const char* name, float value) { out_.push_back({name, Decimal(value)}); }
    void Add(const char* name, const std::vector<float>& values) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (float v : values) list.push_back(Decimal(v));
        out_.push_back({name, list});
    }
    template <class T>
    void Add(const char* name, const T& value) {
        out_.push_back({name, value});
    }
    template <class T>
    void Add(const char* name, const lf::Ref<T>& ref) {
        T* target = ref.Get();
        if (!target)
            out_.push_back({name, nullptr});
        else if constexpr (std::is_base_of_v<lf::SceneObject, T>)
            out_.push_back({name, target->name});
        else
            out_.push_back({name, target->object().name});
    }
    template <class... A>
    void Add(const char* name, const lf::Event<A...>& event) {
        out_.push_back({name, {{"handlers", event.HandlerCount()}}});
    }
    // Keeps declared order: an array of pairs turned into an ordered object.
    nlohmann::ordered_json Take() { return std::move(out_); }

private:
    nlohmann::ordered_json out_ = nlohmann::ordered_json::object();
};
