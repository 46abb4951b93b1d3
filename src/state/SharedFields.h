#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "state/StatDump.h"

// The name of a shared field and the field itself, spelt once: SHARED(Monitor, alertStatus).
#define SHARED(owner, field) #field, owner::field

// One class's shared (static) fields, each listed once. A field's value when it is listed,
// at program start, is its fresh-start value: the list resets the fields to it and writes
// them into the run dump, in listed order.
class SharedFields {
public:
    struct Field {
        std::string name;
        bool dumped = true;
        bool onlyWhenLive = false;  // left out of the dump while it reads null
        std::function<void()> reset;
        std::function<nlohmann::ordered_json()> value;
        // Gives the field a value other than its fresh one; `scratch` is an inactive
        // object that object references may point at (or hang a component on).
        std::function<void(lf::SceneObject& scratch)> setOther;
    };

    explicit SharedFields(std::string owner) : owner_(std::move(owner)) {}

    // A field the dump shows under its own name.
    template <class T>
    SharedFields& Add(const char* name, T& field) {
        fields_.push_back(MakeField(name, field));
        return *this;
    }
    // The class's own bookkeeping: reset with the rest, left out of the dump.
    template <class T>
    SharedFields& Hidden(const char* name, T& field) {
        Field f = MakeField(name, field);
        f.dumped = false;
        fields_.push_back(std::move(f));
        return *this;
    }
    // A fixed value that the dump shows for completeness; it never changes.
    template <class T>
    SharedFields& Constant(const char* name, const T& value) {
        Field f;
        f.name = name;
        f.reset = [] {};
        f.value = [&value] { return DumpValue(value); };
        fields_.push_back(std::move(f));
        return *this;
    }

    // A value read off the class's live instance, shown while there is one (`read` returns
    // null when there is none). It belongs to the instance, so a reset leaves it alone.
    SharedFields& Live(const char* name, std::function<nlohmann::ordered_json()> read) {
        Field f;
        f.name = name;
        f.onlyWhenLive = true;
        f.reset = [] {};
        f.value = std::move(read);
        fields_.push_back(std::move(f));
        return *this;
    }

    const std::string& owner() const { return owner_; }
    const std::vector<Field>& fields() const { return fields_; }

    void Reset() const {
        for (const Field& f : fields_) f.reset();
    }
    nlohmann::ordered_json Dump() const {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const Field& f : fields_) {
            if (!f.dumped) continue;
            nlohmann::ordered_json v = f.value();
            if (f.onlyWhenLive && v.is_null()) continue;
            out[f.name] = std::move(v);
        }
        return out;
    }

    // How the dump writes a value: floats as their shortest decimal, enumerations as
    // their number, references as the name of their object (or null), events as their
    // handler count.
    template <class T>
    static nlohmann::ordered_json DumpValue(const T& v) {
        if constexpr (std::is_same_v<T, float>) {
            return StatDump::Decimal(v);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& e : v) list.push_back(DumpValue(e));
            return list;
        } else {
            return v;
        }
    }
    template <class T>
    static nlohmann::ordered_json DumpValue(const lf::Ref<T>& ref) {
        T* target = ref.Get();
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<lf::SceneObject, T>)
            return target->name;
        else
            return target->object().name;
    }
    template <class... A>
    static nlohmann::ordered_json DumpValue(const lf::Event<A...>& event) {
        return {{"handlers", event.HandlerCount()}};
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class Alloc>
    struct IsVector<std::vector<E, Alloc>> : std::true_type {};

    template <class T>
    static Field MakeField(const char* name, T& field) {
        Field f;
        f.name = name;
        f.reset = [&field, fresh = field] { field = fresh; };
        f.value = [&field] { return DumpValue(field); };
        f.setOther = [&field, fresh = field](lf::SceneObject& scratch) {
            field = Other(fresh, scratch);
        };
        return f;
    }

    template <class T>
    static T Other(const T& fresh, lf::SceneObject&) {
        if constexpr (std::is_same_v<T, bool>)
            return !fresh;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(fresh + 1);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(static_cast<std::underlying_type_t<T>>(fresh) + 1);
        else if constexpr (std::is_same_v<T, std::string>)
            return fresh + "~";
        else if constexpr (IsVector<T>::value) {
            T longer = fresh;
            longer.emplace_back();
            return longer;
        } else
            static_assert(!sizeof(T), "a shared field of a type the list cannot handle");
    }
    template <class T>
    static lf::Ref<T> Other(const lf::Ref<T>&, lf::SceneObject& scratch) {
        if constexpr (std::is_base_of_v<lf::SceneObject, T>)
            return &scratch;
        else if constexpr (std::is_same_v<T, lf::Transform>)
            return &scratch.transform();
        else if (T* on = scratch.Find<T>())
            return on;
        else if constexpr (std::is_abstract_v<T>)
            // Only a concrete class can be hung on the scratch object: list a field of the
            // concrete class before one of its interface, and this finds that one.
            return nullptr;
        else
            return &scratch.Add<T>();
    }
    template <class... A>
    static lf::Event<A...> Other(const lf::Event<A...>& fresh, lf::SceneObject&) {
        lf::Event<A...> more = fresh;
        more.Add([](A...) {});
        return more;
    }

    std::string owner_;
    std::vector<Field> fields_;
};
